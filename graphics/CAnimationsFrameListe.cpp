#include "graphics/CAnimationsFrameListe.h"

#include "foundation/CLog.h"

#include <istream>
#include <limits>

namespace
{
constexpr std::int64_t cGroessteZahl = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t cKleinsteZahl = std::numeric_limits<std::int32_t>::min();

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
  char zeichen = 0;
  ein >> liste.mName;
  ein >> zeichen; // the list's opening brace
  ein >> zeichen;
  while (ein && zeichen != '}')
  {
    ein.unget();
    liste.liesGruppe(ein);
    ein >> zeichen;
  }
  if (!ein)
    CLog::fehler("Animationsdefinition \"" + liste.mName +
                 "\": der Text endet oder bricht vor der schliessenden Klammer ab; " +
                 std::to_string(liste.mFrames.size()) + " Frames gelesen");
  return ein;
}

void CAnimationsFrameListe::liesGruppe(std::istream & ein)
{
  CDateiName datei;
  std::uint32_t frequenz = 0;
  CFloatVektor2D referenzPunkt;
  char zeichen = 0;
  ein >> datei >> frequenz >> referenzPunkt;
  ein >> zeichen; // the group's opening brace
  ein >> zeichen;
  while (ein && zeichen != '}')
  {
    if (zeichen == '@')
      generiereTeilBewegung(ein, frequenz, datei, referenzPunkt);
    else
    {
      ein.unget();
      auto frame = std::make_unique<CAnimationsFrame>(ein);
      if (!ein)
        return;
      fuegeFrameHinzu(std::move(frame), frequenz, datei, referenzPunkt);
    }
    ein >> zeichen;
  }
}

void CAnimationsFrameListe::generiereTeilBewegung(std::istream & ein, std::uint32_t frequenz,
                                                  const CDateiName & datei, const CFloatVektor2D & referenzPunkt)
{
  std::int32_t breite = 0, hoehe = 0, wiederholungen = 0, ersteNummer = 0;
  std::uint32_t spalten = 0, zeilen = 0;
  char zeichen = 0;
  ein >> breite >> zeichen >> hoehe >> zeichen >> spalten >> zeichen >> zeilen;
  ein >> zeichen; // the opening bracket of the directions
  std::vector<CGrad> richtungen;
  ein >> zeichen;
  while (ein && zeichen != ']')
  {
    ein.unget();
    CGrad richtung;
    if (!(ein >> richtung))
      break;
    richtungen.push_back(richtung);
    ein >> zeichen;
  }
  std::string bewegungsTyp;
  ein >> bewegungsTyp >> wiederholungen >> zeichen >> ersteNummer;
  if (!ein)
    return;

  const std::string eintrag = "Animationsdefinition \"" + mName + "\", Bewegung \"" + bewegungsTyp + "\": ";
  if (spalten == 0 || zeilen == 0 || wiederholungen <= 0)
    return;
  // Every row shows the direction at its own position in the bracket list.
  if (zeilen > richtungen.size())
  {
    CLog::fehler(eintrag + std::to_string(zeilen) + " Zeilen, aber nur " + std::to_string(richtungen.size()) +
                 " Richtungen; Eintrag verworfen");
    return;
  }
  const std::int64_t proZeile = static_cast<std::int64_t>(spalten) * wiederholungen;
  if (proZeile > cMaximaleFramesProGenerator || proZeile * zeilen > cMaximaleFramesProGenerator)
  {
    CLog::fehler(eintrag + std::to_string(spalten) + " Spalten, " + std::to_string(zeilen) + " Zeilen und " +
                 std::to_string(wiederholungen) + " Wiederholungen sind zu viele Frames; Eintrag verworfen");
    return;
  }
  if (!passtIn32Bit(ersteNummer + proZeile) || !passtIn32Bit(static_cast<std::int64_t>(spalten - 1) * breite) ||
      !passtIn32Bit(static_cast<std::int64_t>(zeilen - 1) * hoehe))
  {
    CLog::fehler(eintrag + "Ausschnitte oder Sequenznummern liegen ausserhalb des Zahlenbereichs; Eintrag verworfen");
    return;
  }

  for (std::uint32_t zeile = 0; zeile < zeilen; ++zeile)
  {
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
}

void CAnimationsFrameListe::fuegeFrameHinzu(std::unique_ptr<CAnimationsFrame> frame, std::uint32_t frequenz,
                                            const CDateiName & datei, const CFloatVektor2D & referenzPunkt)
{
  frame->setReferenzPunkt(referenzPunkt);
  frame->setGrafikDateiName(datei);
  frame->setFrequenz(frequenz);
  mFrames.push_back(std::move(frame));
}
