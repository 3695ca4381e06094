/*
 * Fills the building window's page with entrance price, utilisation, profit, demands, advertising,
 * needs and, for some types, an animal quota. The pictures are loaded once in the constructor, and
 * the refresh functions only choose which one a view shows. A full refresh runs all of these
 * functions, while events about money, utilisation, advertising and the animal quota renew just
 * their own part, and only when they concern the selected building. With the global flag
 * "Editieren" set there is also a spin button that changes the utilisation of the buildings in the
 * factory's list. The destructor unregisters the handlers, detaches the views and then returns the
 * pictures.
 */
#include "agents/buildings/CGebaeudeInfoFensterUebersicht.h"

#include "agents/buildings/CBeduerfnisWerte.h"
#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSpinButton.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/framework/views/KTasten.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/players/CGeld.h"
#include "simulation/statistics/CStatistikWertGebaeudeAuslastungEinzeln.h"

namespace
{
constexpr std::uint32_t mcUebersichtWeiss = 0xFFFFFFFFu;
constexpr std::uint32_t mcUnerreichbarRot = 0xFFFF5050u; // a building cut off from the guests
// Group names of the picture files, in demand order (fitness, family, scene, culture).
constexpr const char * mcUebersichtGruppen[4] = {"fitness", "familie", "szene", "kultur"};
// The same group order as above, but the advertising pictures spell the group with a capital:
// index 2 leads to ikon_werbung_Szene.png.
constexpr const char * mcUebersichtWerbung[4] = {"Fitness", "Familie", "Szene", "Kultur"};
// Indexed by the level from 0 to 2 that berechneAnspruchBildIndex returns. The spelling, with its
// one capital, is part of the file names.
constexpr const char * mcUebersichtStufen[3] = {"Niedrig", "mittel", "hoch"};
// The order in which the pictures are loaded: fitness, family, culture, scene.
constexpr int mcUebersichtLadeFolge[4] = {0, 1, 3, 2};
} // namespace

CGebaeudeInfoFensterUebersicht::CGebaeudeInfoFensterUebersicht(const CViewRechteck & rechteck)
  : AGebaeudeInfoUnterFenster(rechteck)
{
  erstelleGrafikObjekt(&mpGrafikHintergrund, "%Ingamemenue%gebaeude/uebersicht_backdrop.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "GIF_Hintergrund", mpGrafikHintergrund, this);
  // The loading order does not affect where a picture ends up, as group and level are the indices:
  // the culture picture for "hoch" lands in [3][2].
  for (int stufe = 2; stufe >= 0; --stufe)
    for (int gruppe : mcUebersichtLadeFolge)
      erstelleGrafikObjekt(&mpGrafikAnspruch[static_cast<std::size_t>(gruppe)][static_cast<std::size_t>(stufe)],
                           std::string("%Ingamemenue%allgemein/ikon_") + mcUebersichtGruppen[gruppe] + "_" +
                             mcUebersichtStufen[stufe] + ".png");
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
    erstelleGrafikObjekt(&mpGrafikWerbung[static_cast<std::size_t>(gruppe)],
                         std::string("%Ingamemenue%gebaeude/ikon_werbung_") + mcUebersichtWerbung[gruppe] + ".png");
  // Each of the five needs has just two pictures, index 0 for medium and index 1 for high. A need
  // too weak for either is shown with the empty picture.
  for (int beduerfnis = 0; beduerfnis < 5; ++beduerfnis)
  {
    const std::string stamm = "%Ingamemenue%gebaeude/ikon_beduerfnis_" + CBeduerfnisWerte::getBeduerfnisName(beduerfnis);
    erstelleGrafikObjekt(&mpGrafikBeduerfnis[static_cast<std::size_t>(beduerfnis)][0], stamm + "_mittel.png");
    erstelleGrafikObjekt(&mpGrafikBeduerfnis[static_cast<std::size_t>(beduerfnis)][1], stamm + "_hoch.png");
  }
  erstelleGrafikObjekt(&mpGrafikMuenzen, "%Ingamemenue%allgemein/ikon_muenzen.png");
  erstelleGrafikObjekt(&mpGrafikDieseWoche, "%Ingamemenue%allgemein/ikon_aktuellewoche.png");
  erstelleGrafikObjekt(&mpGrafikLetzteWoche, "%Ingamemenue%allgemein/ikon_letztewoche.png");

  erstelleTextAnzeigeObjekt(&mpEintrittsPreis, "GIF_GeldBetrag", L"", 0x20, mcUebersichtWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpAuslastungDieseWoche, "GIF_AuslastungDieseWoche", L"", 0x22, mcUebersichtWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpAuslastungLetzteWoche, "GIF_AuslastungLetzteWoche", L"", 0x22, mcUebersichtWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpAuslastungBezeichner, "GIF_AuslastungBezeichner", CUText("Auslastung").getText(), 0x22,
                            mcUebersichtWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpGewinnBezeichner, "GIF_GewinnBezeichner", CUText("Gewinn").getText(), 0x22,
                            mcUebersichtWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpAnspruecheBezeichner, "GIF_AnspruecheBezeichner",
                            CUText("GIF_AnspruecheBezeichner").getText(), 0, mcUebersichtWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpGewinnDieseWoche, "GIF_GewinnDieseWoche", L"", 0x22, mcUebersichtWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpGewinnLetzteWoche, "GIF_GewinnLetzteWoche", L"", 0x22, mcUebersichtWeiss, 1);

  const char * anspruchSchluessel[mcGruppen] = {"GIF_Fitness", "GIF_Familie", "GIF_Szene", "GIF_Kultur"};
  // The lowest level serves as the starting picture until aktualisiereAnsprueche chooses the right
  // one.
  for (std::size_t g = 0; g < mcGruppen; ++g)
    erstelleGrafikAnzeigeObjekt(&mpAnspruchAnzeige[g], anspruchSchluessel[g], mpGrafikAnspruch[g][0], this);
  // The advertising views derive their layout key from the demand key, for example
  // GIF_FitnessWerbung.
  for (std::size_t g = 0; g < mcGruppen; ++g)
    erstelleGrafikAnzeigeObjekt(&mpWerbungAnzeige[g], std::string(anspruchSchluessel[g]) + "Werbung",
                                mpGrafikWerbung[g], this);
  // All of these views start with the medium picture of need 0; aktualisiereBeduerfnisse replaces
  // it once a building is selected.
  for (std::size_t k = 0; k < mpBeduerfnisAnzeige.size(); ++k)
    erstelleGrafikAnzeigeObjekt(&mpBeduerfnisAnzeige[k], "GIF_Beduerfnis" + std::to_string(k + 1),
                                mpGrafikBeduerfnis[0][0], this);
  erstelleGrafikAnzeigeObjekt(&mpGeldIkon, "GIF_GeldIkon", mpGrafikMuenzen, this);
  erstelleGrafikAnzeigeObjekt(&mpDieseWocheIkon, "GIF_DieseWocheIkon", mpGrafikDieseWoche, this);
  erstelleGrafikAnzeigeObjekt(&mpLetzteWocheIkon, "GIF_LetzteWocheIkon", mpGrafikLetzteWoche, this);

  // The handlers are registered from here on, while the world icon, the animal quota and the
  // notice about unreachable buildings are only created further down.
  anmeldenAnEreignisse();

  // Without this flag no spin button is created, which is why the destructor tests the pointer
  // first.
  if (istGlobalesFlagGesetzt("Editieren"))
  {
    CViewRechteck spinRechteck = platziere("Spinbutton_Auslastung_Setzen");
    mpAuslastungsSpinButton = new CSpinButton(spinRechteck, "", std::string("%Steuerelemente%") + "spin_hoch_aus.png",
                                              std::string("%Steuerelemente%") + "spin_hoch_an.png",
                                              std::string("%Steuerelemente%") + "spin_runter_aus.png",
                                              std::string("%Steuerelemente%") + "spin_runter_an.png",
                                              KTasten::mcTC_NichtBelegt);
    // The caption starts at 90 percent of the button's height and takes the remaining 10: on a
    // button 50 pixels high it begins at pixel 45 and is 5 high.
    CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f),
                                                  mpAuslastungsSpinButton->getBreite(),
                                                  mpAuslastungsSpinButton->getHoehe());
    mpAuslastungsSpinButton->fuegeZu(
      new CKnopfUnterschrift(unterschrift, 0xFF000000u, 0, CUText("Auslastung").getText()));
    mpAuslastungsSpinButton->setDefaultWert(0);
    // The button counts in tenths of the capacity, so 10 means a full building. The divisor in
    // wennAuslastungsSpinButtonVeraendert has to match this limit.
    mpAuslastungsSpinButton->setObereGrenze(10);
    mpBehandlerSpinButton = std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterUebersicht, int>>(
      this, &CGebaeudeInfoFensterUebersicht::wennAuslastungsSpinButtonVeraendert);
    mpAuslastungsSpinButton->getEreignisAenderungWert().anmelden(mpBehandlerSpinButton.get());
    fuegeZu(mpAuslastungsSpinButton);
  }

  erstelleGrafikObjekt(&mpGrafikWelt, "%Ingamemenue%allgemein/ikon_welt.png");
  erstelleGrafikAnzeigeObjekt(&mpWeltIkon, "GIF_WeltIkon", mpGrafikWelt, this);
  erstelleGrafikObjekt(&mpGrafikTierwelt, "%Ingamemenue%gebaeude/GIF_backdrop_tierwelt.png");
  erstelleGrafikAnzeigeObjekt(&mpTierQuoteHintergrund, "GIF_backdrop_tierquote", mpGrafikTierwelt, this);
  erstelleTextAnzeigeObjekt(&mpTierQuote, "GIF_Tierquote", CUText("Tierquote").getText(), 0, mcUebersichtWeiss, 1);
  // This field is placed in percent of the page and not through a layout key: 3 percent from the
  // left and 94 wide leaves the same 3 percent on the right.
  mpUnerreichbar = new CTextFeld(ProzentToPixel(CFloatRechteck(3.0f, 43.0f, 94.0f, 10.0f), getBreite(), getHoehe()),
                                 mcUnerreichbarRot, 0);
  mpUnerreichbar->setTextFormat(0x10); // broken into lines
  mpUnerreichbar->setText(CUText(CUrlauber::mcHotelUnerreichbar).getText());
  // The notice stays hidden until aktualisiereErreichbarkeit finds the selected building cut off.
  mpUnerreichbar->setSichtbar(false);
  fuegeZu(mpUnerreichbar);
}

CGebaeudeInfoFensterUebersicht::~CGebaeudeInfoFensterUebersicht()
{
  // The button's event must lose the handler before the handler is freed.
  if (mpAuslastungsSpinButton != nullptr)
  {
    mpAuslastungsSpinButton->getEreignisAenderungWert().abmelden(mpBehandlerSpinButton.get());
    mpBehandlerSpinButton.reset();
  }
  abmeldenVonEreignissen();
  // Every view lets go of its shared picture before it goes; then the pictures go back.
  std::vector<CHintergrundGrafikDekorierer *> anzeigen = {mpWeltIkon, mpTierQuoteHintergrund, mpHintergrund,
                                                          mpGeldIkon, mpDieseWocheIkon, mpLetzteWocheIkon};
  anzeigen.insert(anzeigen.end(), mpAnspruchAnzeige.begin(), mpAnspruchAnzeige.end());
  anzeigen.insert(anzeigen.end(), mpWerbungAnzeige.begin(), mpWerbungAnzeige.end());
  anzeigen.insert(anzeigen.end(), mpBeduerfnisAnzeige.begin(), mpBeduerfnisAnzeige.end());
  for (CHintergrundGrafikDekorierer * anzeige : anzeigen)
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
  }
  // Without the view manager there is no graphics engine to take the pictures. The return must
  // stay behind the unregistering and detaching above, which are needed in either case.
  if (!existiertPavrinManager())
    return;
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  // Every picture loaded in the constructor has to appear in this list: 6 single ones here, then
  // 12 for demands, 4 for advertising and 10 for needs, 32 in all. A picture added there needs its
  // entry here.
  std::vector<IGrafikObjekt *> bilder = {mpGrafikWelt,    mpGrafikTierwelt,   mpGrafikHintergrund,
                                         mpGrafikMuenzen, mpGrafikDieseWoche, mpGrafikLetzteWoche};
  for (const auto & stufen : mpGrafikAnspruch)
    bilder.insert(bilder.end(), stufen.begin(), stufen.end());
  bilder.insert(bilder.end(), mpGrafikWerbung.begin(), mpGrafikWerbung.end());
  for (const auto & paar : mpGrafikBeduerfnis)
    bilder.insert(bilder.end(), paar.begin(), paar.end());
  for (IGrafikObjekt * bild : bilder)
    grafik->recycleGrafikObjekt(bild);
}

// Creates one handler per event and registers it. Spending and income call the same function but
// use two handler objects, so each event can be left with its own pointer. The money events come
// from the simulation and need it to exist; the others are registered with their classes.
void CGebaeudeInfoFensterUebersicht::anmeldenAnEreignisse()
{
  using TGeld = CEreignisBehandler2<CGebaeudeInfoFensterUebersicht, const IGebaeude &, int>;
  mpBehandlerUnterhalt = std::make_unique<TGeld>(this, &CGebaeudeInfoFensterUebersicht::wennGebaeudeKontoVeraendert);
  mpBehandlerEintritt = std::make_unique<TGeld>(this, &CGebaeudeInfoFensterUebersicht::wennGebaeudeKontoVeraendert);
  if (existiertSimulation())
  {
    getSimulation().anmeldenAnEreignisGeldFuerGebaeudeAusgegeben(mpBehandlerUnterhalt.get());
    getSimulation().anmeldenAnEreignisGeldDurchGebaeudeEingenommen(mpBehandlerEintritt.get());
  }
  mpBehandlerTierQuote = std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterUebersicht, CGebaeude *>>(
    this, &CGebaeudeInfoFensterUebersicht::wennTierQuoteHatSichVeraendert);
  // This registration is for the class and not for one building, so the handler has to filter for
  // the selected one.
  CGebaeude::anmeldenAnTierQuoteHatSichVeraendert(mpBehandlerTierQuote.get());
  mpBehandlerWerbung = std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterUebersicht, CGebaeude *>>(
    this, &CGebaeudeInfoFensterUebersicht::wennWerbungHatSichVeraendert);
  CGebaeude::anmeldenAnWerbungHatSichVeraendert(mpBehandlerWerbung.get());
  mpBehandlerAuslastung = std::make_unique<
    CEreignisBehandler1<CGebaeudeInfoFensterUebersicht, const CStatistikWertGebaeudeAuslastungEinzeln *>>(
    this, &CGebaeudeInfoFensterUebersicht::wennAuslastungAktualisiert);
  CStatistikWertGebaeudeAuslastungEinzeln::anmeldenAnEreignisAenderung(mpBehandlerAuslastung.get());
}

// The counterpart of anmeldenAnEreignisse: each handler is unregistered first and freed
// afterwards. An event added there must be removed here too, or its source would keep a pointer to
// a freed handler.
void CGebaeudeInfoFensterUebersicht::abmeldenVonEreignissen()
{
  if (existiertSimulation())
  {
    getSimulation().abmeldenVonEreignisGeldFuerGebaeudeAusgegeben(mpBehandlerUnterhalt.get());
    getSimulation().abmeldenVonEreignisGeldDurchGebaeudeEingenommen(mpBehandlerEintritt.get());
  }
  mpBehandlerUnterhalt.reset();
  mpBehandlerEintritt.reset();
  CGebaeude::abmeldenVonTierQuoteHatSichVeraendert(mpBehandlerTierQuote.get());
  mpBehandlerTierQuote.reset();
  CGebaeude::abmeldenVonWerbungHatSichVeraendert(mpBehandlerWerbung.get());
  mpBehandlerWerbung.reset();
  CStatistikWertGebaeudeAuslastungEinzeln::abmeldenVonEreignisAenderung(mpBehandlerAuslastung.get());
  mpBehandlerAuslastung.reset();
}

// Refreshes every part for the selected building; without a selection the page stays as it is. The
// parts test the selection again themselves, because event handlers call some of them directly.
void CGebaeudeInfoFensterUebersicht::aktualisiere()
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  aktualisiereAnsprueche();
  aktualisiereWerbung();
  aktualisiereBeduerfnisse();
  aktualisiereEintrittsPreis();
  aktualisiereAuslastung();
  aktualisiereTierQuote();
  aktualisiereGewinn();
  aktualisiereErreichbarkeit();
}

// The notice and the heading of the demands take turns: a building that no guest can reach shows
// the notice, any other shows the heading.
void CGebaeudeInfoFensterUebersicht::aktualisiereErreichbarkeit()
{
  if (mpSelektiertesGebaeude == nullptr || mpUnerreichbar == nullptr)
    return;
  const bool abgeschnitten = CUrlauber::istFuerKeinenGastErreichbar(*mpSelektiertesGebaeude);
  mpUnerreichbar->setSichtbar(abgeschnitten);
  if (mpAnspruecheBezeichner != nullptr)
    mpAnspruecheBezeichner->setSichtbar(!abgeschnitten);
}

// Maps a demand to a picture level by its distance from 1, halved and rounded down: 1 and 2 give
// 0, 3 and 4 give 1, 5 gives 2, and larger values stay at 2. Values below 1 count by distance as
// well, so -1 gives 1. The 64-bit arithmetic keeps the subtraction and the change of sign from
// overflowing at the smallest int.
int CGebaeudeInfoFensterUebersicht::berechneAnspruchBildIndex(int anspruch)
{
  const long long abstand = static_cast<long long>(anspruch) - 1;
  const long long index = (abstand < 0 ? -abstand : abstand) / 2;
  return index > 2 ? 2 : static_cast<int>(index);
}

void CGebaeudeInfoFensterUebersicht::aktualisiereAnsprueche()
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  // The demands belong to the building type, so two buildings of one type show the same pictures.
  const TAnsprueche<int> & ansprueche = mpSelektiertesGebaeude->getGebaeudeTyp().getAnsprueche();
  for (int g = 0; g < mcGruppen; ++g)
  {
    CHintergrundGrafikDekorierer * anzeige = mpAnspruchAnzeige[static_cast<std::size_t>(g)];
    if (anzeige == nullptr)
      continue;
    const int index = berechneAnspruchBildIndex(ansprueche.get(g));
    anzeige->setHintergrundGrafik(mpGrafikAnspruch[static_cast<std::size_t>(g)][static_cast<std::size_t>(index)]);
  }
}

void CGebaeudeInfoFensterUebersicht::aktualisiereWerbung()
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  const TAnsprueche<int> effekt = mpSelektiertesGebaeude->getWerbeEffekt();
  for (int g = 0; g < mcGruppen; ++g)
  {
    CHintergrundGrafikDekorierer * anzeige = mpWerbungAnzeige[static_cast<std::size_t>(g)];
    if (anzeige == nullptr)
      continue;
    const int wert = effekt.get(g);
    if (wert > 0)
    {
      // The strength of the advertising is shown as opacity in two steps: an effect of 1 gives
      // alpha 127, and 2 or more gives 254. The cap keeps the product within the one byte that the
      // shift below has room for.
      const std::uint32_t alpha = 127u * static_cast<std::uint32_t>(wert < 2 ? wert : 2);
      // Alpha goes into the top byte over plain white, so an effect of 1 yields 0x7FFFFFFF and the
      // picture keeps its own colours.
      anzeige->setEinfaerbung((alpha << 24) | 0x00FFFFFFu);
      anzeige->setHintergrundGrafik(mpGrafikWerbung[static_cast<std::size_t>(g)]);
    }
    else
      anzeige->setHintergrundGrafik(mpLeereGrafik);
  }
}

void CGebaeudeInfoFensterUebersicht::aktualisiereBeduerfnisse()
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  const CGebaeudeTyp & typ = mpSelektiertesGebaeude->getGebaeudeTyp();
  // Hotels show no needs. The views have to be emptied all the same, as the building selected
  // before may have left its pictures in them.
  if (typ.istHotel())
  {
    for (CHintergrundGrafikDekorierer * anzeige : mpBeduerfnisAnzeige)
      if (anzeige != nullptr)
        anzeige->setHintergrundGrafik(mpLeereGrafik);
    return;
  }
  const TBeduerfnisse<float> & befriedigung = typ.getBefriedigung();
  // Ranks count from 1 and the views from 0. Each view ends up with some picture, the empty one if
  // nothing better is found, so no old picture survives.
  for (int rang = 1; rang <= 3; ++rang)
  {
    CHintergrundGrafikDekorierer * anzeige = mpBeduerfnisAnzeige[static_cast<std::size_t>(rang - 1)];
    if (anzeige == nullptr)
      continue;
    const int beduerfnis = befriedigung.getBeduerfnisMitRang(rang);
    IGrafikObjekt * bild = mpLeereGrafik;
    // The need is used as an index into the five picture pairs, so a result outside 0 to 4 keeps
    // the empty picture.
    if (beduerfnis >= 0 && beduerfnis < 5)
    {
      const float wert = befriedigung.get(beduerfnis);
      // The first rank needs more than 1.0 for the medium picture, the other two just more than 0.
      // A value of 0.5 therefore shows nothing at rank 1 but the medium picture at rank 2. Exactly
      // 3.0 is still medium.
      const float schwelleMittel = rang == 1 ? 1.0f : 0.0f;
      if (wert > 3.0f)
        bild = mpGrafikBeduerfnis[static_cast<std::size_t>(beduerfnis)][1];
      else if (wert > schwelleMittel)
        bild = mpGrafikBeduerfnis[static_cast<std::size_t>(beduerfnis)][0];
    }
    anzeige->setHintergrundGrafik(bild);
  }
}

void CGebaeudeInfoFensterUebersicht::aktualisiereEintrittsPreis()
{
  if (mpSelektiertesGebaeude == nullptr || mpEintrittsPreis == nullptr)
    return;
  const std::wstring preis = Int2Geld(mpSelektiertesGebaeude->getEintrittsPreis());
  const std::wstring anfang = CUText("Eintritt:").getText() + L" " + preis;
  // The price level only adds a word behind the amount: lowered, raised, or none for the medium
  // level. An unknown level leaves the old text standing.
  switch (mpSelektiertesGebaeude->getPreisNiveau())
  {
  case PN_Niedrig:
    mpEintrittsPreis->setText(anfang + L" " + CUText("gesenkt").getText());
    break;
  case PN_Mittel:
    mpEintrittsPreis->setText(anfang);
    break;
  case PN_Hoch:
    mpEintrittsPreis->setText(anfang + L" " + CUText("erhoeht").getText());
    break;
  default:
    break;
  }
  mpEintrittsPreis->setSollGezeigtWerden(true);
}

void CGebaeudeInfoFensterUebersicht::aktualisiereAuslastung()
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  // Takes the same path as the statistics event, so a refresh and an event pass the same checks
  // and write the same fields.
  wennAuslastungAktualisiert(mpSelektiertesGebaeude->getAuslastungsStatistik());
}

// Called for the statistics of any building and also directly by aktualisiereAuslastung. It
// accepts only those of the selected building and ignores construction sites; in all other cases
// the fields stay as they are.
void CGebaeudeInfoFensterUebersicht::wennAuslastungAktualisiert(const CStatistikWertGebaeudeAuslastungEinzeln * statistik)
{
  if (mpSelektiertesGebaeude == nullptr || statistik == nullptr ||
      mpSelektiertesGebaeude->getGebaeudeTyp().istBaustelle() ||
      !istGleichesGebaeudeWie(mpSelektiertesGebaeude, statistik->getGebaeude()))
    return;
  // Both weeks are read from row 0, entry 0 for this week and entry 1 for the last, so fewer than
  // two entries write nothing at all.
  if (statistik->mWochenDurchschnitte.empty() || statistik->mWochenDurchschnitte[0].size() < 2)
    return;
  const auto & zeile = statistik->mWochenDurchschnitte[0];
  CTextFeld * felder[2] = {mpAuslastungDieseWoche, mpAuslastungLetzteWoche};
  for (std::size_t woche = 0; woche < 2; ++woche)
  {
    if (felder[woche] == nullptr)
      continue;
    // The cast cuts off the decimals: an average of 79.9 is shown as 79%.
    felder[woche]->setText(Int2WString(static_cast<int>(zeile[woche])) + L"%");
    felder[woche]->setSollGezeigtWerden(true);
  }
}

// This week and last week come from two separate accounts of the building, each reduced to its
// balance.
void CGebaeudeInfoFensterUebersicht::aktualisiereGewinn()
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  if (mpGewinnDieseWoche != nullptr)
    mpGewinnDieseWoche->setText(Int2Geld(mpSelektiertesGebaeude->getGebaeudeKonto().getSaldo()));
  if (mpGewinnLetzteWoche != nullptr)
    mpGewinnLetzteWoche->setText(Int2Geld(mpSelektiertesGebaeude->getGebaeudeKontoLetzteWoche().getSaldo()));
}

// The amount in the event is ignored. The balance is read afresh from the account, so the display
// cannot drift away from it through a missed or repeated event.
void CGebaeudeInfoFensterUebersicht::wennGebaeudeKontoVeraendert(const IGebaeude & gebaeude, int)
{
  if (mpSelektiertesGebaeude != nullptr && mpGewinnDieseWoche != nullptr &&
      istGleichesGebaeudeWie(mpSelektiertesGebaeude, &gebaeude))
    aktualisiereGewinn();
}

void CGebaeudeInfoFensterUebersicht::aktualisiereTierQuote()
{
  if (mpSelektiertesGebaeude == nullptr || mpWeltIkon == nullptr)
    return;
  // Icon, backdrop and number appear together for world-specific types and vanish together for the
  // others. The pictures are swapped for the empty one, while the text field is hidden.
  if (mpSelektiertesGebaeude->getGebaeudeTyp().istWeltenSpezifisch())
  {
    mpWeltIkon->setHintergrundGrafik(mpGrafikWelt);
    mpTierQuoteHintergrund->setHintergrundGrafik(mpGrafikTierwelt);
    mpTierQuote->setSichtbar(true);
    // One field serves two figures: the animal quota where the building has an animal world,
    // otherwise the satisfaction quota for beach buildings.
    const float quote = mpSelektiertesGebaeude->hatTierWelt()
                          ? mpSelektiertesGebaeude->getTierQuote()
                          : mpSelektiertesGebaeude->getStrandGebaeudeZufriedenheitsQuote();
    // The decimals are cut off, and unlike the utilisation the number carries no percent sign.
    mpTierQuote->setText(Int2WString(static_cast<int>(quote)));
  }
  else
  {
    mpWeltIkon->setHintergrundGrafik(mpLeereGrafik);
    mpTierQuoteHintergrund->setHintergrundGrafik(mpLeereGrafik);
    mpTierQuote->setSichtbar(false);
  }
}

// The filter shared by the animal quota and advertising handlers, whose events can concern any
// building.
bool CGebaeudeInfoFensterUebersicht::istSelektiert(CGebaeude * gebaeude) const
{
  return istGleichesGebaeudeWie(mpSelektiertesGebaeude, gebaeude);
}

void CGebaeudeInfoFensterUebersicht::wennTierQuoteHatSichVeraendert(CGebaeude * gebaeude)
{
  if (istSelektiert(gebaeude))
    aktualisiereTierQuote();
}

void CGebaeudeInfoFensterUebersicht::wennWerbungHatSichVeraendert(CGebaeude * gebaeude)
{
  if (istSelektiert(gebaeude))
    aktualisiereWerbung();
}

// Sets the utilisation of all buildings in the factory's list, not just of the selected one; the
// selection is merely a condition for acting at all. The value from 0 to 10 stands for tenths of
// each building's own capacity.
void CGebaeudeInfoFensterUebersicht::wennAuslastungsSpinButtonVeraendert(int wert)
{
  if (mpSelektiertesGebaeude == nullptr || CGebaeude::getGebaeudeFabrik() == nullptr)
    return;
  // A change outside the commands would reach this machine only: peers would drift apart.
  if (AAgentenBefehl::istNetzwerkSpiel())
  {
    CLog::warnung("Gebaeudefenster: die Auslastung wird im Netzwerkspiel nicht direkt gesetzt");
    return;
  }
  for (CGebaeude * gebaeude : CGebaeude::getGebaeudeFabrik()->getProduktListe())
  {
    if (gebaeude == nullptr)
      continue;
    // Dividing as a double keeps the fraction until the end, and the cast then rounds down: a
    // capacity of 45 at value 5 gives 22.5 and so 22. Integer division would have made it 4 times
    // 5, that is 20.
    const int auslastung =
      wert == 0 ? 0 : static_cast<int>(static_cast<double>(gebaeude->getKapazitaet()) / 10.0 * wert);
    gebaeude->setAuslastung(auslastung);
  }
}
