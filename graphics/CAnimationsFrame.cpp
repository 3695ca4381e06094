/*
 * Holds the comparison, reading and printing of a single animation picture. The list of frames
 * searches by calling istBesserAls() on each candidate against the best one so far.
 */
#include "graphics/CAnimationsFrame.h"

#include <istream>
#include <ostream>

CAnimationsFrame::CAnimationsFrame() : mBewegungsTyp("leerer Bewegungstyp") {}

CAnimationsFrame::CAnimationsFrame(std::istream & ein)
{
  ein >> mAusschnitt >> mAusrichtung >> mBewegungsTyp >> mSequenzNummer;
}

bool CAnimationsFrame::operator==(const CAnimationsFrame & anderer) const
{
  return mAusrichtung == anderer.mAusrichtung && mAusschnitt == anderer.mAusschnitt &&
         mBewegungsTyp == anderer.mBewegungsTyp && mSequenzNummer == anderer.mSequenzNummer;
}

bool CAnimationsFrame::istBesserAls(const CAnimationsFrame & anderer, const CGrad & richtung,
                                    const std::string & bewegungsTyp, int sequenzNummer) const
{
  // A frame of another movement never wins, however near its direction is.
  if (mBewegungsTyp != bewegungsTyp)
    return false;
  const int eigenerAbstand = WinkelDifferenz(mAusrichtung, richtung).getWinkel();
  const int andererAbstand = WinkelDifferenz(anderer.mAusrichtung, richtung).getWinkel();
  if (eigenerAbstand < andererAbstand)
    return true;
  // The number decides only between equal distances: at 10 degrees off, a frame beats one at 20
  // whatever its number.
  return eigenerAbstand == andererAbstand && mSequenzNummer == sequenzNummer;
}

std::ostream & operator<<(std::ostream & aus, const CAnimationsFrame & frame)
{
  return aus << frame.getAuschnitt() << frame.getAusrichtung() << frame.getBewegeungsTyp()
             << frame.getSequenzNummer();
}
