// The game view's words on the map: money that rises from where it was spent or earned, and the
// notices (a refused order's reason, a saved game) on their dark ground, which rise and fade.

#include "gui/gamestate/CSpielAnsicht.h"

#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/windows/WindowsTypen.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestellter.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Whether two rectangles share a pixel.
bool ueberlappen(const CRechteck & a, const CRechteck & b)
{
  return a.getPositionX() < b.getPositionX() + b.getBreite() && b.getPositionX() < a.getPositionX() + a.getBreite() &&
         a.getPositionY() < b.getPositionY() + b.getHoehe() && b.getPositionY() < a.getPositionY() + a.getHoehe();
}
} // namespace

// ----------------------------------------------------------------------------------------------
// Money texts

void CSpielAnsicht::erstelleAufsteigendenText(const CFloatVektor2D & position, int betrag)
{
  if (betrag == 0)
    return;
  const CSpielZustand & zustand = getSpielZustand();
  const float zoom = zustand.getZoomfaktorSpielansicht();
  const CIntvector2D ansicht = zustand.getSpielansichtsPosition();
  const CRechteck rechteck(static_cast<int>((position.getX() - static_cast<float>(ansicht.getX())) / zoom),
                           static_cast<int>((position.getY() - static_cast<float>(ansicht.getY())) / zoom), 200,
                           static_cast<int>(static_cast<float>(2 * mcStandardSchriftgroesse) / zoom));
  // Money belongs to a place on the map: its text lies under the windows, as the map does.
  fuegeAufsteigendenTextZu(rechteck, Int2WString(betrag), betrag >= 0 ? 0xFF00FF00u : 0xFFFF0000u, 0, true);
}

void CSpielAnsicht::zeigeHinweis(const std::wstring & text, const CIntvector2D & ueber, std::uint32_t farbe)
{
  if (text.empty())
    return;
  // Above the point, so that what lies under the cursor stays visible; wide enough for the longest
  // reason, and kept inside the view's left and right edges.
  const int breite = mcHinweisBreite;
  const int hoehe = 2 * mcStandardSchriftgroesse;
  const int x = std::clamp(ueber.getX() - breite / 2, 0, std::max(0, getBreite() - breite));
  const int y = std::max(0, ueber.getY() - 3 * hoehe);
  fuegeHinweisZu(CRechteck(x, y, breite, hoehe), text, farbe, &ueber);
}

void CSpielAnsicht::fuegeHinweisZu(const CRechteck & platz, const std::wstring & text, std::uint32_t farbe,
                                   const CIntvector2D * zeiger)
{
  // The place is final before the notice exists: a text view moved after it was made may still be
  // drawn on its first place, away from where it is measured and met.
  const int hoehe = messeHinweisHoehe(text, platz);
  CRechteck ort(platz.getPositionX(), platz.getPositionY(), platz.getBreite(), hoehe);
  // The lines it grew by go upwards where they would run below the view.
  if (const int darunter = ort.getPositionY() + hoehe - getHoehe(); darunter > 0)
    ort.setPositionY(ort.getPositionY() - std::min(darunter, ort.getPositionY()));
  ort = nebenDerUebersichtskarte(ort);
  if (zeiger != nullptr)
    ort = nebenDemFenster(ort, *zeiger);
  // Above the windows, which are the view's children too: an answer to the player is read before
  // the window that opens again over it (the network notices stay above it still).
  CAufsteigenderText * neu = fuegeAufsteigendenTextZu(ort, text, farbe, mcHinweisStehtSchritte, false);
  if (neu == nullptr)
    return;
  gibHinweisGrund(*neu);
  // Centred in its field over the point it answers; its place is what its words cover, so that a
  // short notice beside another leaves that one standing. An older notice is met where it is drawn
  // now, risen or not: one the new covers gives up its place. The same words said again at the same
  // place replace the older ones also when those have risen clear of it: the player reads them once,
  // standing anew.
  const RECT ausmass = neu->getTatsaechlicheTextAusmasse();
  const int breite = ausmass.right > ausmass.left ? std::min(static_cast<int>(ausmass.right - ausmass.left), neu->getBreite())
                                                  : neu->getBreite();
  const CRechteck bedeckt(neu->getPositionX() + (neu->getBreite() - breite) / 2, neu->getPositionY(), breite,
                          std::max(platz.getHoehe(), neu->getHoehe()));
  for (auto hinweis = mHinweise.begin(); hinweis != mHinweise.end();)
  {
    // Where it is drawn now: risen, and moved with the map (its place follows the map too).
    const CRechteck jetzt(hinweis->platz.getPositionX(),
                          hinweis->text->getPositionY() + hinweis->text->getScrollVerschiebung().getY(),
                          hinweis->platz.getBreite(), hinweis->platz.getHoehe());
    const bool wiederholt = hinweis->text->getText() == neu->getText() && ueberlappen(hinweis->platz, bedeckt);
    if (!wiederholt && !ueberlappen(jetzt, bedeckt))
    {
      ++hinweis;
      continue;
    }
    mAufsteigendeTexte.remove(hinweis->text);
    entferne(hinweis->text);
    hinweis = mHinweise.erase(hinweis);
  }
  mHinweise.push_back({neu, bedeckt});
}

namespace
{
// The first visible window below the view, not stepped aside, with its place in the view's pixels.
const AMenueMit3UnterMenues * findeFenster(CTView & view, const CIntvector2D & versatz, CRechteck & platz)
{
  for (IUnterView * unter : view.getUnterViewListe())
  {
    auto * kind = dynamic_cast<CTView *>(unter);
    if (kind == nullptr || !kind->istSichtbar())
      continue;
    const CIntvector2D ort = versatz + CIntvector2D(kind->getPositionX(), kind->getPositionY());
    if (const auto * fenster = dynamic_cast<const AMenueMit3UnterMenues *>(kind))
    {
      if (fenster->istBeiseite())
        continue;
      platz = CRechteck(ort.getX(), ort.getY(), kind->getBreite(), kind->getHoehe());
      return fenster;
    }
    if (const AMenueMit3UnterMenues * fenster = findeFenster(*kind, ort, platz))
      return fenster;
  }
  return nullptr;
}
} // namespace

CRechteck CSpielAnsicht::getOffenesFensterPlatz()
{
  CRechteck platz(0, 0, 0, 0);
  if (!getSpielZustand().istMenueOffen() || findeFenster(*this, CIntvector2D(0, 0), platz) == nullptr)
    return CRechteck(0, 0, 0, 0);
  return platz;
}

CRechteck CSpielAnsicht::nebenDemFenster(const CRechteck & ort, const CIntvector2D & zeiger)
{
  const CRechteck fenster = getOffenesFensterPlatz();
  if (fenster.getBreite() <= 0 || fenster.istIntvector2DInRechteck(zeiger) || !ueberlappen(fenster, ort))
    return ort;
  // Beside it on the side of the pointer where there is room, else above it, else below it.
  CRechteck neben = ort;
  const int links = fenster.getPositionX() - ort.getBreite();
  const int rechts = fenster.getPositionX() + fenster.getBreite();
  const bool linksFrei = links >= 0, rechtsFrei = rechts + ort.getBreite() <= getBreite();
  if (linksFrei && (zeiger.getX() < fenster.getPositionX() || !rechtsFrei))
    neben.setPositionX(links);
  else if (rechtsFrei)
    neben.setPositionX(rechts);
  else if (fenster.getPositionY() - ort.getHoehe() >= 0)
    neben.setPositionY(fenster.getPositionY() - ort.getHoehe());
  else if (fenster.getPositionY() + fenster.getHoehe() + ort.getHoehe() <= getHoehe())
    neben.setPositionY(fenster.getPositionY() + fenster.getHoehe());
  return nebenDerUebersichtskarte(neben);
}

CRechteck CSpielAnsicht::getUebersichtskartenPlatz() const
{
  // The minimap and its buttons belong to the surface above the view and are drawn over it. The
  // frame around the map is a few pixels wide.
  constexpr int rahmen = 4;
  const CRechteck karte = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("UebersichtsKarte"), getBreite(), getHoehe());
  const CRechteck knoepfe =
    ProzentToPixel(CRechteckeVerzeichnis().getRechteck("UebersichtsKartenSteuerung"), getBreite(), getHoehe());
  if (karte.getBreite() <= 0 || karte.getHoehe() <= 0)
    return CRechteck(0, 0, 0, 0);
  int links = karte.getPositionX(), oben = karte.getPositionY(), rechts = karte.getPositionX() + karte.getBreite(),
      unten = karte.getPositionY() + karte.getHoehe();
  if (knoepfe.getBreite() > 0 && knoepfe.getHoehe() > 0)
  {
    links = std::min(links, knoepfe.getPositionX());
    oben = std::min(oben, knoepfe.getPositionY());
    rechts = std::max(rechts, knoepfe.getPositionX() + knoepfe.getBreite());
    unten = std::max(unten, knoepfe.getPositionY() + knoepfe.getHoehe());
  }
  return CRechteck(links - rahmen, oben - rahmen, rechts - links + 2 * rahmen, unten - oben + 2 * rahmen);
}

CRechteck CSpielAnsicht::nebenDerUebersichtskarte(const CRechteck & ort) const
{
  const CRechteck karte = getUebersichtskartenPlatz();
  if (karte.getBreite() <= 0 || !ueberlappen(karte, ort))
    return ort;
  // Beside it, towards the middle of the screen, where the notice rises clear of it; where the
  // view is too narrow for that, below it.
  CRechteck neben = ort;
  if (const int links = karte.getPositionX() - ort.getBreite(); links >= 0)
    neben.setPositionX(links);
  else
    neben.setPositionY(karte.getPositionY() + karte.getHoehe());
  return neben;
}

void CSpielAnsicht::gibHinweisGrund(CAufsteigenderText & hinweis)
{
  // On a dark ground over whatever the map or a window shows, in a size that reads, centred, broken
  // into lines of the notice's width (a long path too, where it must).
  hinweis.setTextGroesse(mcHinweisSchrift);
  hinweis.setHintergrundFarbe(mcHinweisGrund);
  hinweis.setTextFormat(DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL);
}

int CSpielAnsicht::messeHinweisHoehe(const std::wstring & text, const CRechteck & platz)
{
  const int einzeilig = platz.getHoehe();
  const int hoehe = messeTextHoehe(text, platz.getBreite(), mcHinweisSchrift, DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL) +
                    mcHinweisRand;
  return std::clamp(hoehe, einzeilig, std::max(einzeilig, CHelfer::mAufloesungY));
}

int CSpielAnsicht::messeTextHoehe(const std::wstring & text, int breite, std::uint32_t groesse, std::uint32_t format)
{
  // In a field as high as the screen, which is never drawn: in a low field the text would be made
  // smaller to fit instead of taller. A text taller than the screen is made smaller in the screen's
  // height. Only a child of the view has a surface to lay the lines out on.
  auto mass = std::make_unique<CTextFeld>(CRechteck(0, 0, breite, std::max(1, CHelfer::mAufloesungY)), 0u, 0u);
  mass->setSichtbar(true);
  mass->setText(text);
  mass->setTextGroesse(groesse);
  mass->setTextFormat(format);
  CTView::fuegeZu(mass.get());
  const int hoehe = mass->getHoeheDesDargestelltenTextes();
  getUnterViewListe().remove(mass.get());
  return hoehe;
}

void CSpielAnsicht::zeigeHinweisInDerMitte(const std::wstring & text, std::uint32_t farbe)
{
  if (text.empty())
    return;
  // A network notice stands for minutes above every window, and a departure takes this same place:
  // what answers the player now goes below those it would meet, not under them.
  CRechteck platz = platzInDerMitte();
  for (bool verschoben = true; verschoben;)
  {
    verschoben = false;
    for (const CAufsteigenderText * netz : mObenauf)
    {
      const int unten = netz->getPositionY() + netz->getHoehe();
      if (platz.getPositionX() < netz->getPositionX() + netz->getBreite() &&
          netz->getPositionX() < platz.getPositionX() + platz.getBreite() &&
          platz.getPositionY() < unten && netz->getPositionY() < platz.getPositionY() + platz.getHoehe())
      {
        platz.setPositionY(unten + 2);
        verschoben = true;
      }
    }
  }
  fuegeHinweisZu(platz, text, farbe);
}

CRechteck CSpielAnsicht::platzInDerMitte()
{
  constexpr int hoehe = 2 * mcStandardSchriftgroesse;
  // Above the point, as a notice answering a click stands, and inside the view's edges.
  const auto umDiePosition = [this](int mitte) {
    const int x = std::clamp(mitte - mcHinweisBreite / 2, 0, std::max(0, getBreite() - mcHinweisBreite));
    return CRechteck(x, std::max(0, getHoehe() / 2 - 3 * hoehe), mcHinweisBreite, hoehe);
  };
  if (!getSpielZustand().istMenueOffen())
    return umDiePosition(getBreite() / 2);
  // A window is open (the toucan menu that saved, say): the notice goes in the middle of the map
  // beside the window, on its wider side, so that it covers the window no more than the minimap
  // and the status bar cover it; only where neither side is wide enough, in the strip above it.
  const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), getBreite(), getHoehe());
  const int links = fenster.getPositionX();
  const int rechts = getBreite() - (fenster.getPositionX() + fenster.getBreite());
  if (std::max(links, rechts) >= mcHinweisBreite)
    return umDiePosition(links >= rechts ? links / 2 : getBreite() - rechts / 2);
  const int breite = std::min(mcHinweisBreite, fenster.getBreite());
  return CRechteck(fenster.getPositionX() + (fenster.getBreite() - breite) / 2, std::max(0, fenster.getPositionY() - hoehe),
                   breite, hoehe);
}

CAufsteigenderText * CSpielAnsicht::fuegeAufsteigendenTextZu(const CRechteck & rechteck, const std::wstring & inhalt,
                                                             std::uint32_t farbe, std::int32_t stehenBleiben,
                                                             bool unterDenFenstern)
{
  const CRechteck bildschirm(0, 0, CHelfer::mAufloesungX, CHelfer::mAufloesungY);
  if (!bildschirm.schneidetRechteck(rechteck))
    return nullptr;
  auto * text = new CAufsteigenderText(rechteck, stehenBleiben);
  text->setSichtbar(true);
  text->setSollGezeigtWerden(true);
  text->setText(inhalt);
  text->setTextFarbe(farbe);
  fuegeZu(text);
  if (unterDenFenstern)
  {
    // The view's children are drawn in their order: first in the list is beneath all the others.
    std::list<IUnterView *> & kinder = getUnterViewListe();
    kinder.remove(text);
    kinder.push_front(text);
  }
  mAufsteigendeTexte.push_back(text);
  return text;
}

void CSpielAnsicht::wennGeldWurdeFuerGebaeudeAusgegeben(const IGebaeude & gebaeude, int betrag)
{
  CMap * map = getMap();
  if (map == nullptr || !gebaeude.hatBesitzer() || gebaeude.getBesitzer() == nullptr ||
      !gebaeude.getBesitzer()->istLokalerSpieler())
    return;
  CFloatVektor2D position = map->Koordinate2PixelFloat(gebaeude.getKoordinate());
  if (const IGrafikObjekt * bild = getGrundGrafik(gebaeude.getGebaeudeTyp()))
    position -= CFloatVektor2D(0.0f, static_cast<float>(bild->getHoehe() / 2));
  erstelleAufsteigendenText(position, -betrag);
}

void CSpielAnsicht::wennGeldDurchGebaeudeEingenommenWurde(const IGebaeude & gebaeude, int betrag)
{
  if (!gebaeude.hatBesitzer() || gebaeude.getBesitzer() == nullptr || !gebaeude.getBesitzer()->istLokalerSpieler())
    return;
  erstelleAufsteigendenText(CFloatVektor2D(gebaeude.getKoordinate().getAlsAbsolutePixelKoordinateFlach()), betrag);
}

void CSpielAnsicht::wennGeldWurdeFuerAngestelltenAusgegeben(const CAngestellter & angestellter, std::uint32_t betrag)
{
  // A builder's land order that was sent from here: its price rises where the player clicked. His
  // other costs show through their building, or beside the pointer while a path is dragged.
  if (mKostenAmZeiger.has_value() && mKostenAmZeiger->wer == &angestellter &&
      static_cast<std::uint32_t>(mKostenAmZeiger->betrag) == betrag)
  {
    const CFloatVektor2D ort = mKostenAmZeiger->ort;
    mKostenAmZeiger.reset();
    erstelleAufsteigendenText(ort, -static_cast<int>(betrag));
    return;
  }
  // A staff member that stands nowhere yet has no place for a text.
  if (!angestellter.hatArbeitgeber() || !angestellter.getArbeitgeberConst()->istLokalerSpieler() ||
      angestellter.getTypNamen() == "Bauarbeiter" || !angestellter.hatAufenthaltsort())
    return;
  CFloatVektor2D position = angestellter.getAbsolutePixelKoordinate();
  position -= CFloatVektor2D(0.0f, static_cast<float>(mcKoorekturGeldAusgabeAngestellterY));
  erstelleAufsteigendenText(position, -static_cast<int>(betrag));
}

void CSpielAnsicht::SchriftEinWenigHoeherTakt()
{
  zeigeWarteHinweis();
  pruefeGaesteErreichbarkeit();
  // The place's word belongs to the building tool alone.
  if (mpBauplatzAngaben != nullptr && getModus() != SAM_GebaeudeBauen)
    mpBauplatzAngaben->setSichtbar(false);
  std::vector<CAufsteigenderText *> fertig;
  for (CAufsteigenderText * text : mAufsteigendeTexte)
    if (!text->steigeAuf())
      fertig.push_back(text);
  for (CAufsteigenderText * text : fertig)
  {
    mHinweise.remove_if([text](const SHinweis & hinweis) { return hinweis.text == text; });
    mObenauf.remove(text);
    entferne(text);
    mAufsteigendeTexte.remove(text);
  }
}

void CSpielAnsicht::sagAuchDenAufsteigendenTextenBescheid(const CIntvector2D & verschiebung)
{
  const float zoom = getSpielZustand().getZoomfaktorSpielansicht();
  const CIntvector2D schritt = verschiebung / (zoom * -1.0f);
  for (CAufsteigenderText * text : mAufsteigendeTexte)
    text->setzeDieScrollVerschiebungDerViewUm(schritt);
  for (SHinweis & hinweis : mHinweise)
    hinweis.platz = CRechteck(hinweis.platz.getPositionX() + schritt.getX(), hinweis.platz.getPositionY() + schritt.getY(),
                              hinweis.platz.getBreite(), hinweis.platz.getHoehe());
}
