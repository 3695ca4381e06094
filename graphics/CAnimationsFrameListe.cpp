/*
 * Turns an animation definition text into a flat list of frames and searches it by movement,
 * direction and sequence number. The stream operator reads the name and then group after group;
 * liesGruppe() reads what a group's frames share and then its entries, each either one written-out
 * frame or, after "@", a generator that generiereTeilBewegung() expands into a grid. Both kinds
 * end in fuegeFrameHinzu(), which stamps the group's picture file, period and reference point on
 * the frame. Broken text returns false up through the readers, while an intact but unusable entry
 * returns true, so reading goes on behind it.
 */
#include "graphics/CAnimationsFrameListe.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"

#include <istream>
#include <limits>

namespace
{
constexpr std::int64_t cGroessteZahl = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t cKleinsteZahl = std::numeric_limits<std::int32_t>::min();

// The argument must already be computed in 64 bits; a 32-bit product would overflow before it
// could be checked here.
bool passtIn32Bit(std::int64_t wert) { return wert >= cKleinsteZahl && wert <= cGroessteZahl; }
} // namespace

CAnimationsFrameListe::CAnimationsFrameListe(std::istream & ein) { ein >> *this; }

CAnimationsFrameListe::CAnimationsFrameListe(const CAnimationsFrameListe & andere)
{
  mFrames.reserve(andere.mFrames.size());
  for (const auto & frame : andere.mFrames)
    mFrames.push_back(std::make_unique<CAnimationsFrame>(*frame));
}

CAnimationsFrameListe & CAnimationsFrameListe::operator=(const CAnimationsFrameListe & andere)
{
  if (this != &andere)
  {
    // The copy is complete before the swap, so a failed allocation leaves this list as it was. The
    // old frames die with the temporary, and pointers from getFrame() with them. The name is set
    // separately because the copy constructor leaves it out.
    CAnimationsFrameListe kopie(andere);
    mFrames.swap(kopie.mFrames);
    mName = andere.mName;
  }
  return *this;
}

CAnimationsFrame * CAnimationsFrameListe::getFrame(const CGrad & richtung, const std::string & bewegungsTyp,
                                                   int sequenzNummer)
{
  CAnimationsFrame * bester = nullptr;
  for (const auto & frame : mFrames)
  {
    if (bester == nullptr)
    {
      // The first best frame must be of the right movement, since istBesserAls() does not check
      // the frame it compares with. Wanting 90 degrees and number 1, the frames (0, 1), (90, 0),
      // (90, 1) are each chosen in turn and the last one stays; without it the result is (90, 0),
      // as direction goes before number.
      if (frame->getBewegeungsTyp() == bewegungsTyp)
        bester = frame.get();
    }
    else if (frame->istBesserAls(*bester, richtung, bewegungsTyp, sequenzNummer))
      bester = frame.get();
  }
  return bester;
}

int CAnimationsFrameListe::getMaximaleSequenzNummer(const std::string & bewegungsTyp) const
{
  // Starting at 0 makes an unknown movement, or one with only negative numbers, give 1. Numbers 0
  // to 7 give 8.
  std::int64_t groesste = 0;
  for (const auto & frame : mFrames)
    if (frame->getBewegeungsTyp() == bewegungsTyp && frame->getSequenzNummer() > groesste)
      groesste = frame->getSequenzNummer();
  // A sequence number at the top of the range read from a file must not overflow the count.
  return static_cast<int>(std::min(groesste + 1, cGroessteZahl));
}

bool CAnimationsFrameListe::istBewegungsTypEnthalten(const std::string & bewegungsTyp) const
{
  for (const auto & frame : mFrames)
    if (frame->getBewegeungsTyp() == bewegungsTyp)
      return true;
  return false;
}

std::istream & operator>>(std::istream & ein, CAnimationsFrameListe & liste)
{
  // A part read by a reader of its own (a picture name, a point) that fails is named where it stopped.
  const CStummerFehlerWaechter waechter(ein);
  if (!(ein >> liste.mName))
  {
    if (!ein.bad())
      verletzeLeseRegel(ein, "die Animationsdefinition: der Name fehlt, die Datei ist zu Ende");
    return ein;
  }
  const std::string was = "Animationsdefinition \"" + liste.mName.substr(0, 40) + "\"";
  // The characters at bracket and separator places are taken whatever they are (another than the
  // conventional one is named with its line); a bracket lost or doubled would read the next group's
  // frames as this one's, or end the definition early: named with its line.
  const bool ganz = leseUngepruefteMarke(ein, '{', was) &&
                    leseEintraegeBisSchluss(ein, was, [&]() { return liste.liesGruppe(ein, was); });
  waechter.pruefe(ein, was);
  if (!ganz)
    CLog::fehler(was + ": der Text endet oder bricht vor der schliessenden Klammer ab; " +
                 std::to_string(liste.mFrames.size()) + " Frames gelesen");
  return ein;
}

bool CAnimationsFrameListe::liesGruppe(std::istream & ein, const std::string & was)
{
  CDateiName datei;
  std::uint32_t frequenz = 0;
  CFloatVektor2D referenzPunkt;
  // These three values stand once before the brace and hold for all frames of the group.
  if (!(ein >> datei) ||
      !leseZahlImBereich(ein, frequenz, 0, std::numeric_limits<std::uint32_t>::max(), was + ": die Frequenz") ||
      !(ein >> referenzPunkt))
    return false;
  const std::string gruppe = was + ": die Gruppe " + datei.getName().substr(0, 80);
  return leseUngepruefteMarke(ein, '{', gruppe) && leseEintraegeBisSchluss(ein, gruppe, [&]() {
    // Only looked at, not taken: without "@" the character is the start of a written-out frame and
    // must stay in the stream.
    if (schaueNaechstesZeichen(ein) == '@')
    {
      ein.get();
      return generiereTeilBewegung(ein, frequenz, datei, referenzPunkt, was);
    }
    auto frame = std::make_unique<CAnimationsFrame>(ein);
    // The frame's constructor cannot report a failure, so the stream is asked; a half-read frame
    // is dropped here and never enters the list.
    if (!ein)
      return false;
    fuegeFrameHinzu(std::move(frame), frequenz, datei, referenzPunkt);
    return true;
  });
}

bool CAnimationsFrameListe::generiereTeilBewegung(std::istream & ein, std::uint32_t frequenz,
                                                  const CDateiName & datei, const CFloatVektor2D & referenzPunkt,
                                                  const std::string & was)
{
  std::int32_t breite = 0, hoehe = 0, wiederholungen = 0, ersteNummer = 0;
  std::uint32_t spalten = 0, zeilen = 0;
  const auto ganzeZahl = [&](std::int32_t & wert, const char * name) {
    return leseZahlImBereich(ein, wert, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max(), was + ": " + name);
  };
  const auto anzahl = [&](std::uint32_t & wert, const char * name) {
    return leseZahlImBereich(ein, wert, 0, std::numeric_limits<std::uint32_t>::max(), was + ": " + name);
  };
  if (!ganzeZahl(breite, "die Breite") || !leseUngepruefteMarke(ein, ',', was) || !ganzeZahl(hoehe, "die Hoehe") ||
      !leseUngepruefteMarke(ein, ',', was) || !anzahl(spalten, "die Spalten") || !leseUngepruefteMarke(ein, ',', was) ||
      !anzahl(zeilen, "die Zeilen") || !leseUngepruefteMarke(ein, '[', was))
    return false;
  std::vector<CGrad> richtungen;
  if (!leseEintraegeBisSchluss(
        ein, was + ": die Richtungen",
        [&]() {
          CGrad richtung;
          if (!(ein >> richtung))
            return false;
          richtungen.push_back(richtung);
          return true;
        },
        ']', "[{}"))
    return false;
  std::string bewegungsTyp;
  if (!(ein >> bewegungsTyp) || !ganzeZahl(wiederholungen, "die Wiederholungen") || !leseUngepruefteMarke(ein, ',', was) ||
      !ganzeZahl(ersteNummer, "die erste Nummer"))
    return false;

  const std::string eintrag = "Animationsdefinition \"" + mName + "\", Bewegung \"" + bewegungsTyp + "\": ";
  // Nothing to make, but the text was intact, so reading continues. Past this point spalten - 1
  // and zeilen - 1 cannot wrap below zero.
  if (spalten == 0 || zeilen == 0 || wiederholungen <= 0)
    return true;
  // Every row shows the direction at its own position in the bracket list.
  if (zeilen > richtungen.size())
  {
    CLog::fehler(eintrag + std::to_string(zeilen) + " Zeilen, aber nur " + std::to_string(richtungen.size()) +
                 " Richtungen; Eintrag verworfen");
    return true;
  }
  const std::int64_t proZeile = static_cast<std::int64_t>(spalten) * wiederholungen;
  // The row is checked alone first: once it is at most 65536, the product with any 32-bit row
  // count fits in 64 bits.
  if (proZeile > cMaximaleFramesProGenerator || proZeile * zeilen > cMaximaleFramesProGenerator)
  {
    CLog::fehler(eintrag + std::to_string(spalten) + " Spalten, " + std::to_string(zeilen) + " Zeilen und " +
                 std::to_string(wiederholungen) + " Wiederholungen sind zu viele Frames; Eintrag verworfen");
    return true;
  }
  // The number counts one past the last frame of a row, so the end value must fit as well, not
  // just the last number given out.
  if (!passtIn32Bit(ersteNummer + proZeile) || !passtIn32Bit(static_cast<std::int64_t>(spalten - 1) * breite) ||
      !passtIn32Bit(static_cast<std::int64_t>(zeilen - 1) * hoehe))
  {
    CLog::fehler(eintrag + "Ausschnitte oder Sequenznummern liegen ausserhalb des Zahlenbereichs; Eintrag verworfen");
    return true;
  }

  for (std::uint32_t zeile = 0; zeile < zeilen; ++zeile)
  {
    // Each row starts at the same number, since rows are the same movement in different
    // directions. Cells of 32 by 48 with 4 columns, 2 rows, 2 repetitions and first number 0 make
    // 16 frames: both rows run from 0 to 7, and the last cell, at (96, 48), gets 6 and 7.
    std::int32_t nummer = ersteNummer;
    for (std::uint32_t spalte = 0; spalte < spalten; ++spalte)
      for (std::int32_t mal = 0; mal < wiederholungen; ++mal)
      {
        auto frame = std::make_unique<CAnimationsFrame>();
        frame->setAusschnitt(CRechteck(static_cast<int>(spalte) * breite, static_cast<int>(zeile) * hoehe, breite, hoehe));
        frame->setAusrichtung(richtungen[zeile]);
        frame->setBewegungsTyp(bewegungsTyp);
        frame->setSequenzNummer(nummer++);
        fuegeFrameHinzu(std::move(frame), frequenz, datei, referenzPunkt);
      }
  }
  return true;
}

void CAnimationsFrameListe::fuegeFrameHinzu(std::unique_ptr<CAnimationsFrame> frame, std::uint32_t frequenz,
                                            const CDateiName & datei, const CFloatVektor2D & referenzPunkt)
{
  // Frames come here without these three values, whether read or generated.
  frame->setReferenzPunkt(referenzPunkt);
  frame->setGrafikDateiName(datei);
  frame->setFrequenz(frequenz);
  mFrames.push_back(std::move(frame));
}
