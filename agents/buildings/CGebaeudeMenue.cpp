/*
 * Runs the building window: a fixed area with heading, building button, icons and two status
 * lines, plus three tabs whose pages depend on the kind of building selected. A new selection or
 * new utilisation figures lead to aktualisiere, which sorts the building into a kind with getArt,
 * fills the status lines, swaps the pages behind the first two tabs and then refreshes sabotage,
 * comfort, need and reputation. Sabotage and reputation events take a shorter way and redraw just
 * their own part. The shared state is mpSelektiertesGebaeude, which may be null and is tested
 * before getArt is called.
 */
#include "agents/buildings/CGebaeudeMenue.h"

#include "agents/buildings/CBeduerfnisWerte.h"
#include "agents/buildings/CGebaeudeInfoFensterBilanz.h"
#include "agents/buildings/CGebaeudeInfoFensterFlughafenAbreise.h"
#include "agents/buildings/CGebaeudeInfoFensterFlughafenUeberblick.h"
#include "agents/buildings/CGebaeudeInfoFensterTIGebaeude.h"
#include "agents/buildings/CGebaeudeInfoFensterTIWettkampf.h"
#include "agents/buildings/CGebaeudeInfoFensterUebersicht.h"
#include "agents/buildings/CGebaeudeInfoFensterUrlauberListe.h"
#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "foundation/CWText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"
#include "simulation/statistics/CStatistikWertGebaeudeAuslastungEinzeln.h"

#include <string>
#include <vector>

// Creates all seven pages at once in the same rectangle and shows the overview. The tab pointers
// mpUnterMenue1 to mpUnterMenue3 start with the pages of an ordinary building; zeigeSeitenFuer
// later re-points the first two, while the guest list serves every kind.
CGebaeudeMenue::CGebaeudeMenue()
  : AMenueMit3UnterMenues("%Ingamemenue%gebaeude/", "knopf_uebersicht", "knopf_urlauber", "knopf_konkurrenz")
{
  // The page area is given in percent of the window and turned into pixels here.
  const CViewRechteck seite(ProzentToPixel(getRechteck("UnterMenue"), getBreite(), getHoehe()));
  mpSeiteUebersicht = new CGebaeudeInfoFensterUebersicht(seite);
  mpUnterMenue1 = mpSeiteUebersicht;
  fuegeZu(mpSeiteUebersicht);
  mpSeiteUebersicht->setSichtbar(true);
  mpSeiteFlughafenUeberblick = new CGebaeudeInfoFensterFlughafenUeberblick(seite);
  fuegeZu(mpSeiteFlughafenUeberblick);
  mpSeiteFlughafenUeberblick->setSichtbar(false);
  mpSeiteTIWettkampf = new CGebaeudeInfoFensterTIWettkampf(seite);
  fuegeZu(mpSeiteTIWettkampf);
  mpSeiteTIWettkampf->setSichtbar(false);
  mpSeiteBilanz = new CGebaeudeInfoFensterBilanz(seite);
  mpUnterMenue2 = mpSeiteBilanz;
  fuegeZu(mpSeiteBilanz);
  mpSeiteBilanz->setSichtbar(false);
  mpSeiteFlughafenAbreise = new CGebaeudeInfoFensterFlughafenAbreise(seite);
  fuegeZu(mpSeiteFlughafenAbreise);
  mpSeiteFlughafenAbreise->setSichtbar(false);
  mpSeiteTIGebaeude = new CGebaeudeInfoFensterTIGebaeude(seite);
  fuegeZu(mpSeiteTIGebaeude);
  mpSeiteTIGebaeude->setSichtbar(false);
  mpSeiteUrlauberListe = new CGebaeudeInfoFensterUrlauberListe(seite);
  mpUnterMenue3 = mpSeiteUrlauberListe;
  fuegeZu(mpSeiteUrlauberListe);
  mpSeiteUrlauberListe->setSichtbar(false);

  // The fixed area must stand before the handlers are connected, since aktualisiere uses the
  // building button and the heading without testing them for null.
  erstelleFestenBereich();

  mpBehandlerAuslastung =
    std::make_unique<CEreignisBehandler1<CGebaeudeMenue, const CStatistikWertGebaeudeAuslastungEinzeln *>>(
      this, &CGebaeudeMenue::wennAuslastungAktualisiert);
  CStatistikWertGebaeudeAuslastungEinzeln::anmeldenAnEreignisAenderung(mpBehandlerAuslastung.get());
  // Connected after the pages did, so a new selection reaches every page before the window.
  mpBehandlerSelektion =
    std::make_unique<CEreignisBehandler1<CGebaeudeMenue, IGebaeude *>>(this, &CGebaeudeMenue::wennSelektiertesGebaeudeGeandert);
  if (existiertSpielZustand())
  {
    // The event reports later changes only, so a selection made before the window was built is
    // read directly.
    mpSelektiertesGebaeude = getSpielZustand().getSelektiertesGebaeude();
    getSpielZustand().anmeldenAnEreignisAenderungSelektiertesGebaeude(mpBehandlerSelektion.get());
  }
  mpBehandlerSabotage =
    std::make_unique<CEreignisBehandler1<CGebaeudeMenue, CGebaeude *>>(this, &CGebaeudeMenue::wennSabotageAktualisiert);
  CGebaeude::anmeldenAnSabotageSpionageAenderung(mpBehandlerSabotage.get());
  mpBehandlerRuf = std::make_unique<CEreignisBehandler1<CGebaeudeMenue, CGebaeude *>>(this, &CGebaeudeMenue::wennRufGeaendert);
  CGebaeude::anmeldenAnRufAenderung(mpBehandlerRuf.get());
}

// Builds a button with the same picture for both states and connects its switch event to the given
// method. The handler is stored in the caller's unique_ptr, because the event is handed a raw
// pointer and the destructor needs the handler again to sign it off.
CKnopf * CGebaeudeMenue::erstelleTestKnopf(const char * schluessel, const char * bild,
                                           std::unique_ptr<CEreignisBehandler1<CGebaeudeMenue, bool>> & behandler,
                                           void (CGebaeudeMenue::*methode)(bool))
{
  auto * knopf = new CKnopf(platziere(schluessel), bild, bild, mcTC_NichtBelegt, true, false);
  behandler = std::make_unique<CEreignisBehandler1<CGebaeudeMenue, bool>>(this, methode);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  // The caption takes the lowest tenth of the button: at a height of 60 pixels it starts at 54 and
  // is 6 high.
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
  knopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(knopf);
  return knopf;
}

// Loads the pictures and builds the displays that stay in place whichever page is open. A picture
// has to be loaded before the display that receives it, and many displays start with a mere
// starter picture that the first refresh replaces.
void CGebaeudeMenue::erstelleFestenBereich()
{
  constexpr std::uint32_t weiss = 0xFFFFFFFFu;
  erstelleGrafikObjekt(&mpGrafikLeer, "grafik/leer.png");
  erstelleGrafikObjekt(&mpGrafikHintergrundFest, "%Grafiken%interface/ingamescreens/gebaeude/GIF_backdrop_statisch.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrundFest, "GIF_Hintergrund_fest", mpGrafikHintergrundFest, this);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "GIF_Ueberschrift", L"", 0x21, weiss, 1);

  // Two pictures for each of the five needs: index 0 for medium, index 1 for high.
  // aktualisiereBeduerfnis picks from this table.
  for (int beduerfnis = 0; beduerfnis < 5; ++beduerfnis)
  {
    const std::string stamm = "%Ingamemenue%gebaeude/ikon_beduerfnis_" + CBeduerfnisWerte::getBeduerfnisName(beduerfnis);
    erstelleGrafikObjekt(&mpGrafikBeduerfnis[static_cast<std::size_t>(beduerfnis)][0], stamm + "_mittel.png");
    erstelleGrafikObjekt(&mpGrafikBeduerfnis[static_cast<std::size_t>(beduerfnis)][1], stamm + "_hoch.png");
  }
  erstelleGrafikAnzeigeObjekt(&mpBeduerfnisAnzeige, "GIF_Beduerfnis1fest", mpGrafikBeduerfnis[0][0], this);

  erstelleGrafikObjekt(&mpGrafikGebaeudeHintergrund, "%Ingamemenue%urlauber/gebaeudehintergrund.png");
  // The background uses the same layout key as the button and is added before it, so that the
  // owner's colour can lie behind the building's picture.
  erstelleGrafikAnzeigeObjekt(&mpGebaeudeKnopfHintergrund, "GIF_GebaeudeKnopf", mpGrafikGebaeudeHintergrund, this);
  // The button starts with the empty picture for both states; aktualisiere puts in the picture of
  // the selected type.
  mpGebaeudeKnopf = new CKnopf(CViewRechteck("GIF_GebaeudeKnopf", getGroesse()), mpGrafikLeer, mpGrafikLeer,
                               mcTC_NichtBelegt, true);
  mpBehandlerGebaeudeKnopf =
    std::make_unique<CEreignisBehandler1<CGebaeudeMenue, bool>>(this, &CGebaeudeMenue::wennGebaeudeKnopf);
  mpGebaeudeKnopf->getEreignisAenderungSchaltZustand().anmelden(mpBehandlerGebaeudeKnopf.get());
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), mpGebaeudeKnopf->getBreite(),
                                          mpGebaeudeKnopf->getHoehe());
  mpGebaeudeKnopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(mpGebaeudeKnopf);

  erstelleTextAnzeigeObjekt(&mpAuslastungText, "GIF_AuslastungAktuell", L"", 0x20, weiss, 1);
  erstelleGrafikObjekt(&mpGrafikUrlauber, "%Ingamemenue%gebaeude/ikon_urlauber.png");
  erstelleGrafikAnzeigeObjekt(&mpAuslastungIkon, "GIF_AuslastungIkon", mpGrafikUrlauber, this);

  erstelleGrafikObjekt(&mpGrafikSabotage, "%Ingamemenue%gebaeude/ikon_sabotage.png");
  erstelleGrafikObjekt(&mpGrafikSpionage, "%Ingamemenue%gebaeude/ikon_Spionage.png");
  // One slot for each player besides the owner: four players give three slots, keyed GIF_Sabotage1
  // to GIF_Sabotage3. An empty player list gives -1 and the loop does not run. Slots beyond the
  // player count are not created, which is why later loops test them for null.
  const int andere = static_cast<int>(ASpieler::getSpielerListe().size()) - 1;
  for (int i = 0; i < andere && i < static_cast<int>(mpSabotageAnzeigen.size()); ++i)
  {
    // A reference to the array element, so that the created display ends up in the array and not
    // in a local copy.
    CHintergrundGrafikDekorierer *& slot = mpSabotageAnzeigen[static_cast<std::size_t>(i)];
    erstelleGrafikAnzeigeObjekt(&slot, "GIF_Sabotage" + std::to_string(i + 1), mpGrafikSabotage, this);
    // The picture is needed to create the display but must not show yet; aktualisiereSabotage sets
    // an icon once there is something to report.
    slot->setHintergrundGrafik(nullptr);
  }

  erstelleGrafikObjekt(&mpGrafikKomfort3, "%Ingamemenue%allgemein/ikon_komfort3.png");
  erstelleGrafikObjekt(&mpGrafikKomfort4, "%Ingamemenue%allgemein/ikon_komfort4.png");
  erstelleGrafikObjekt(&mpGrafikKomfort5, "%Ingamemenue%allgemein/ikon_komfort5.png");
  erstelleGrafikAnzeigeObjekt(&mpKomfortAnzeige, "GIF_Komfort", mpGrafikKomfort3, this);

  // Without the flag both test buttons are not created, and the destructor skips their sign-off.
  if (istGlobalesFlagGesetzt("Editieren"))
  {
    mpSabotageTestKnopf = erstelleTestKnopf("GIF_SabotageTestKnopf", "%Ingamemenue%gebaeude/ikon_sabotage.png",
                                            mpBehandlerSabotageTestKnopf, &CGebaeudeMenue::wennSabotageTestKnopf);
    mpSpionageTestKnopf = erstelleTestKnopf("GIF_SpionageTestKnopf", "%Ingamemenue%gebaeude/ikon_spionage.png",
                                            mpBehandlerSpionageTestKnopf, &CGebaeudeMenue::wennSpionageTestKnopf);
  }

  erstelleTextAnzeigeObjekt(&mpRufText, "GIF_RufText", CUText("100%").getText(), 0x20, weiss, 1);
  // Most of these pictures get no display of their own. aktualisiereZeilen swaps them into the two
  // icons beside the status lines, according to the kind of building.
  erstelleGrafikObjekt(&mpGrafikWerbungAllgemein, "%Grafiken%interface/ingamescreens/gebaeude/ikon_werbung_allgemein.png");
  erstelleGrafikObjekt(&mpGrafikFlughafenGesamt, "%Ingamemenue%gebaeude/flughafen_spieler_gesamt.png");
  erstelleGrafikObjekt(&mpGrafikFlughafenAnzahl, "%Ingamemenue%gebaeude/flughafen_spieler_Anzahl.png");
  erstelleGrafikObjekt(&mpGrafikTIEigeneGebaeude, "%Ingamemenue%gebaeude/TI_eigene_Gebaeude.png");
  erstelleGrafikObjekt(&mpGrafikTIEigeneTIs, "%Ingamemenue%gebaeude/TI_eigene_TIs.png");
  erstelleGrafikObjekt(&mpGrafikBaustelleFertig, "%Ingamemenue%gebaeude/baustelle_fertig.png");
  erstelleGrafikObjekt(&mpGrafikBaustelleAnzahl, "%Ingamemenue%gebaeude/baustelle_anzahl.png");
  erstelleGrafikAnzeigeObjekt(&mpRufWerbungIkon, "GIF_RufWerbung", mpGrafikWerbungAllgemein, this);
}

// Takes the window apart in a fixed order: test buttons, pages, event handlers, building button,
// displays and last the pictures. A handler is signed off before it is released, as the events
// would otherwise keep a pointer to a destroyed object.
CGebaeudeMenue::~CGebaeudeMenue()
{
  if (mpSabotageTestKnopf != nullptr)
  {
    mpSabotageTestKnopf->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerSabotageTestKnopf.get());
    mpBehandlerSabotageTestKnopf.reset();
    entferne(mpSabotageTestKnopf);
  }
  if (mpSpionageTestKnopf != nullptr)
  {
    mpSpionageTestKnopf->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerSpionageTestKnopf.get());
    mpBehandlerSpionageTestKnopf.reset();
    entferne(mpSpionageTestKnopf);
  }
  // The tab pointers only repeat pages that are removed just below, so they are cleared first and
  // cannot point at a removed page.
  mpUnterMenue1 = mpUnterMenue2 = mpUnterMenue3 = nullptr;
  IUnterView * seiten[] = {mpSeiteUrlauberListe, mpSeiteFlughafenUeberblick, mpSeiteUebersicht, mpSeiteTIWettkampf,
                           mpSeiteFlughafenAbreise, mpSeiteBilanz, mpSeiteTIGebaeude};
  for (IUnterView * seite : seiten)
    if (seite != nullptr)
      entferne(seite);

  CGebaeude::abmeldenVonRufAenderung(mpBehandlerRuf.get());
  mpBehandlerRuf.reset();
  CStatistikWertGebaeudeAuslastungEinzeln::abmeldenVonEreignisAenderung(mpBehandlerAuslastung.get());
  mpBehandlerAuslastung.reset();
  CGebaeude::abmeldenVonSabotageSpionageAenderung(mpBehandlerSabotage.get());
  mpBehandlerSabotage.reset();
  // The game state can end before the window does; in that case the handler is released without
  // signing off.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungSelektiertesGebaeude(mpBehandlerSelektion.get());
  mpBehandlerSelektion.reset();
  mpGebaeudeKnopf->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerGebaeudeKnopf.get());
  mpBehandlerGebaeudeKnopf.reset();
  entferne(mpGebaeudeKnopf);

  // Every view lets go of its picture before it goes; then every picture goes back.
  std::vector<CHintergrundGrafikDekorierer *> anzeigen = {mpHintergrundFest,  mpBeduerfnisAnzeige,
                                                          mpAuslastungIkon,   mpRufWerbungIkon,
                                                          mpGebaeudeKnopfHintergrund, mpKomfortAnzeige};
  // Slots that were not created for lack of players are left out, because the loop below
  // dereferences each entry.
  for (CHintergrundGrafikDekorierer * slot : mpSabotageAnzeigen)
    if (slot != nullptr)
      anzeigen.push_back(slot);
  for (CHintergrundGrafikDekorierer * anzeige : anzeigen)
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
  }
  // The pictures are returned to the graphics engine, which is reached through the manager;
  // without it there is nobody to give them back to.
  if (!existiertPavrinManager())
    return;
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  std::vector<IGrafikObjekt *> bilder = {
    mpGrafikLeer,           mpGrafikHintergrundFest, mpGrafikUrlauber,        mpGrafikWerbungAllgemein,
    mpGrafikGebaeudeHintergrund, mpGrafikFlughafenGesamt, mpGrafikTIEigeneGebaeude, mpGrafikTIEigeneTIs,
    mpGrafikFlughafenAnzahl, mpGrafikBaustelleFertig, mpGrafikBaustelleAnzahl, mpGrafikKomfort3,
    mpGrafikKomfort4,       mpGrafikKomfort5,        mpGrafikSabotage,        mpGrafikSpionage};
  for (const auto & paar : mpGrafikBeduerfnis)
    bilder.insert(bilder.end(), paar.begin(), paar.end());
  for (IGrafikObjekt * bild : bilder)
    grafik->recycleGrafikObjekt(bild);
}

// Needs a selected building and does not check for it, so callers test mpSelektiertesGebaeude
// first. The first matching kind wins, and whatever is neither airport, information office nor
// building site counts as Allgemein.
CGebaeudeMenue::EArt CGebaeudeMenue::getArt() const
{
  const CGebaeudeTyp & typ = mpSelektiertesGebaeude->getGebaeudeTyp();
  if (typ.istFlughafen())
    return EArt::Flughafen;
  if (typ.istFeriantenInformation())
    return EArt::Information;
  if (typ.istBaustelle())
    return EArt::Baustelle;
  return EArt::Allgemein;
}

// Redraws the whole window for the current selection. With none, the building button is emptied
// and the four partial refreshes at the end return by themselves, so heading and status lines keep
// their last text.
void CGebaeudeMenue::aktualisiere()
{
  if (mpSelektiertesGebaeude == nullptr)
  {
    mpGebaeudeKnopf->setGrafikObjektAus(mpGrafikLeer);
    mpGebaeudeKnopf->setGrafikObjektAn(mpGrafikLeer);
    mpGebaeudeKnopfHintergrund->setHintergrundGrafik(nullptr);
  }
  else
  {
    const EArt art = getArt();
    // Sabotage and spying icons are shown for ordinary buildings only; for the other kinds the
    // slots are hidden, whatever picture they hold.
    for (CHintergrundGrafikDekorierer * slot : mpSabotageAnzeigen)
      if (slot != nullptr)
        slot->setSichtbar(art == EArt::Allgemein);
    aktualisiereZeilen(art);
    zeigeSeitenFuer(art);

    const CGebaeudeTyp & typ = mpSelektiertesGebaeude->getGebaeudeTyp();
    IGrafikObjekt * grund = getGrundGrafik(typ);
    // A type without a ground picture gets the empty one, which replaces the picture of the
    // building selected before.
    if (grund == nullptr)
      grund = mpGrafikLeer;
    mpGebaeudeKnopf->setGrafikObjektAus(grund);
    mpGebaeudeKnopf->setGrafikObjektAn(grund);
    // The background takes the owner's colour; a building without an owner shows no background at
    // all.
    if (ISpieler * besitzer = mpSelektiertesGebaeude->getBesitzer())
    {
      mpGebaeudeKnopfHintergrund->setHintergrundGrafik(mpGrafikGebaeudeHintergrund);
      mpGebaeudeKnopfHintergrund->setEinfaerbung(besitzer->getFarbe());
    }
    else
      mpGebaeudeKnopfHintergrund->setHintergrundGrafik(nullptr);
    mpUeberschrift->setText(CUText(typ.getName()).getText());
  }
  aktualisiereSabotage();
  aktualisiereKomfort();
  aktualisiereBeduerfnis();
  aktualisiereRuf();
}

// Fills the two status lines, each an icon with a text, with the figures that suit the kind of
// building. The caller guarantees a selection. For ordinary buildings the second text is left to
// aktualisiereRuf, which aktualisiere calls afterwards.
void CGebaeudeMenue::aktualisiereZeilen(EArt art)
{
  IGebaeude & gebaeude = *mpSelektiertesGebaeude;
  ISpieler * besitzer = gebaeude.getBesitzer();
  // Joins a number and the text for a word with a space, so a count of 3 gives "3 " followed by
  // that text. The number is narrowed to int for display.
  auto zeile = [](long long zahl, const char * wort) {
    return Int2WString(static_cast<int>(zahl)) + L" " + CUText(wort).getText();
  };
  switch (art)
  {
  case EArt::Flughafen:
  {
    // The airport belongs to no single player here: the first line adds up the figure of every
    // player in the list.
    long long urlauber = 0;
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      if (spieler != nullptr)
        urlauber += spieler->getUrlauberStatistik().getAnzahlUrlauberDieImHotelWaren();
    int pool = 0;
    if (ASimulationsKlientIntern::existiertSimulation())
      if (const CUrlauberPool * urlauberPool = ASimulationsKlientIntern::getSimulation().getUrlauberPool())
        pool = urlauberPool->getAnzahlUrlauber();
    mpAuslastungIkon->setHintergrundGrafik(mpGrafikFlughafenGesamt);
    mpAuslastungText->setText(zeile(urlauber, "Urlauber"));
    mpRufWerbungIkon->setHintergrundGrafik(mpGrafikFlughafenAnzahl);
    // Integer division drops the remainder, so a pool of 10 is shown as 2. Without a simulation or
    // a pool the line shows 0.
    mpRufText->setText(zeile(pool / 4, "Anmeldungen"));
    break;
  }
  case EArt::Information:
  {
    // An office without an owner counts nothing.
    long long gebaeudeImGebiet = 0;
    long long informationen = 0;
    if (besitzer != nullptr)
    {
      // Counts the owner's buildings that lie in the catchment area of this very office, whereas
      // the figure after it counts all the owner's offices wherever they stand. The building
      // factory is asked only while a simulation exists.
      if (ASimulationsKlientExtern::existiertSimulation())
        for (CGebaeude * b : getGebaeudeFabrikConst().getProduktListe())
          if (b != nullptr && b->getBesitzer() != nullptr && b->getBesitzer()->istGleicherSpielerWie(*besitzer) &&
              besitzer->istKoordinateImEinzugsgebietDieserFeriantenInformation(b->getKoordinate(),
                                                                               gebaeude.getKoordinate()))
            ++gebaeudeImGebiet;
      informationen = static_cast<long long>(besitzer->getFeriantenInformationenListe().size());
    }
    mpAuslastungIkon->setHintergrundGrafik(mpGrafikTIEigeneGebaeude);
    mpAuslastungText->setText(zeile(gebaeudeImGebiet, "Gebaeude"));
    mpRufWerbungIkon->setHintergrundGrafik(mpGrafikTIEigeneTIs);
    mpRufText->setText(zeile(informationen, "TIs"));
    break;
  }
  case EArt::Baustelle:
  {
    // Counts the building sites of the same owner across the whole list, not just the selected
    // one. A site without an owner counts nothing.
    long long baustellen = 0;
    if (besitzer != nullptr)
      for (const CBaustelle * baustelle : CBaustelle::getBaustellenListe())
        if (baustelle != nullptr && baustelle->getBesitzer() != nullptr &&
            baustelle->getBesitzer()->istGleicherSpielerWie(*besitzer))
          ++baustellen;
    mpAuslastungIkon->setHintergrundGrafik(mpGrafikBaustelleFertig);
    // For a building site the utilisation value is shown as the percentage finished.
    mpAuslastungText->setText(zeile(gebaeude.getAuslastung(), "% fertig"));
    mpRufWerbungIkon->setHintergrundGrafik(mpGrafikBaustelleAnzahl);
    mpRufText->setText(zeile(baustellen, "Baustellen"));
    break;
  }
  case EArt::Allgemein:
  {
    // Shows guests, places and the share in percent: 30 guests and 40 places start the text with
    // "30 / 40 (", and gebaeudeAuslastungProzent supplies the number in the brackets.
    const int auslastung = gebaeude.getAuslastung();
    const int kapazitaet = gebaeude.getKapazitaet();
    mpAuslastungIkon->setHintergrundGrafik(mpGrafikUrlauber);
    mpAuslastungText->setText(Int2WString(auslastung) + CWText(std::string(" / ")).getText() +
                              Int2WString(kapazitaet) + L" (" +
                              Int2WString(gebaeudeAuslastungProzent(auslastung, kapazitaet)) + L"%)");
    mpAuslastungText->setSollGezeigtWerden(true);
    mpRufWerbungIkon->setHintergrundGrafik(mpGrafikWerbungAllgemein);
    break;
  }
  }
}

// Puts the right pages behind tabs 1 and 2 and keeps the open tab open. Each page is held twice,
// as a view for showing and comparing and as an AUnterMenue for refreshing.
void CGebaeudeMenue::zeigeSeitenFuer(EArt art)
{
  IUnterView * tab1 = mpSeiteUebersicht;
  IUnterView * tab2 = mpSeiteBilanz;
  AUnterMenue * seite1 = mpSeiteUebersicht;
  AUnterMenue * seite2 = mpSeiteBilanz;
  if (art == EArt::Flughafen)
  {
    tab1 = seite1 = mpSeiteFlughafenUeberblick;
    tab2 = seite2 = mpSeiteFlughafenAbreise;
  }
  else if (art == EArt::Information)
  {
    tab1 = seite1 = mpSeiteTIWettkampf;
    tab2 = mpSeiteTIGebaeude;
    seite2 = mpSeiteTIGebaeude;
  }
  // The open tab is read from the pages the tabs still point at, so this must come before they are
  // re-pointed. If tab 2 is open on an ordinary building and the airport is selected,
  // mpSeiteBilanz is still visible here, tab2Offen becomes true and mpSeiteFlughafenAbreise is
  // shown instead. If neither is visible, all six pages hide.
  const bool tab1Offen = mpUnterMenue1 != nullptr && mpUnterMenue1->istSichtbar();
  const bool tab2Offen = !tab1Offen && mpUnterMenue2 != nullptr && mpUnterMenue2->istSichtbar();
  // The pages of the other kinds hide; of this kind's pages only the open tab's shows. The tabs are
  // re-pointed also while the third tab is open, so returning to tab 1 or 2 never shows the pages
  // of the building selected before.
  IUnterView * alle[] = {mpSeiteUebersicht,       mpSeiteBilanz,     mpSeiteFlughafenUeberblick,
                         mpSeiteFlughafenAbreise, mpSeiteTIWettkampf, mpSeiteTIGebaeude};
  for (IUnterView * seite : alle)
    if (seite != nullptr)
      seite->setSichtbar((tab1Offen && seite == tab1) || (tab2Offen && seite == tab2));
  mpUnterMenue1 = tab1;
  mpUnterMenue2 = tab2;
  // Both pages are refreshed even when hidden, so switching tabs shows the figures of the current
  // building. The guest list is not called, as it refreshes through its own handlers.
  if (seite1 != nullptr)
    seite1->aktualisiere();
  if (seite2 != nullptr)
    seite2->aktualisiere();
}

// Gives each player other than the owner a slot and shows there, in that player's colour, whether
// the player has scared guests off this building or can look into it.
void CGebaeudeMenue::aktualisiereSabotage()
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  ISpieler * besitzer = mpSelektiertesGebaeude->getBesitzer();
  if (besitzer == nullptr)
  {
    // Nobody to spy on or scare for: no icon of the building selected before may stay.
    for (CHintergrundGrafikDekorierer * slot : mpSabotageAnzeigen)
      if (slot != nullptr)
        slot->setHintergrundGrafik(nullptr);
    return;
  }
  const EArt art = getArt();
  // Counts the other players, not list positions: with players A, B, C, D and owner B, the slots
  // 0, 1 and 2 stand for A, C and D. Null entries and the owner take no slot.
  std::size_t i = 0;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (spieler == nullptr || spieler->istGleicherSpielerWie(*besitzer))
      continue;
    if (i < mpSabotageAnzeigen.size() && mpSabotageAnzeigen[i] != nullptr)
    {
      CHintergrundGrafikDekorierer * slot = mpSabotageAnzeigen[i];
      // Scaring is tested before spying, so a player to whom both apply shows the sabotage icon. A
      // player to whom neither applies gets an empty slot, which also removes an icon left from
      // earlier.
      if (mpSelektiertesGebaeude->istVerschrecktVon(spieler) && art == EArt::Allgemein)
      {
        slot->setHintergrundGrafik(mpGrafikSabotage);
        slot->setEinfaerbung(spieler->getFarbe());
      }
      else if (mpSelektiertesGebaeude->istEinsehbarFuer(spieler) && art != EArt::Flughafen)
      {
        slot->setHintergrundGrafik(mpGrafikSpionage);
        slot->setEinfaerbung(spieler->getFarbe());
      }
      else
        slot->setHintergrundGrafik(nullptr);
    }
    ++i;
  }
}

void CGebaeudeMenue::aktualisiereKomfort()
{
  if (mpSelektiertesGebaeude == nullptr || mpKomfortAnzeige == nullptr)
    return;
  // Comfort is shown for ordinary buildings only; the other kinds clear the picture of the
  // building selected before.
  if (getArt() != EArt::Allgemein)
  {
    mpKomfortAnzeige->setHintergrundGrafik(nullptr);
    return;
  }
  // The order has to match the index from komfortBildIndex: 0 is the picture for comfort 3, 2 the
  // one for comfort 5. A negative index changes nothing.
  IGrafikObjekt * const bilder[3] = {mpGrafikKomfort3, mpGrafikKomfort4, mpGrafikKomfort5};
  const int index = komfortBildIndex(mpSelektiertesGebaeude->getGebaeudeTyp().getKomfortKlasse());
  if (index >= 0)
    mpKomfortAnzeige->setHintergrundGrafik(bilder[index]);
}

// Shows the need that the building type serves best, in one of two strengths. A hotel shows none.
void CGebaeudeMenue::aktualisiereBeduerfnis()
{
  if (mpSelektiertesGebaeude == nullptr || mpBeduerfnisAnzeige == nullptr)
    return;
  const CGebaeudeTyp & typ = mpSelektiertesGebaeude->getGebaeudeTyp();
  if (typ.istHotel())
  {
    mpBeduerfnisAnzeige->setHintergrundGrafik(nullptr);
    return;
  }
  const TBeduerfnisse<float> & befriedigung = typ.getBefriedigung();
  const int beduerfnis = befriedigung.getBeduerfnisMitRang(1);
  IGrafikObjekt * bild = nullptr;
  // The rank query may give a number outside the picture table; then the display is emptied.
  if (beduerfnis >= 0 && beduerfnis < 5)
  {
    const float wert = befriedigung.get(beduerfnis);
    // Both limits are exclusive: 3.5 gives the high picture, exactly 3.0 still the medium one, and
    // 1.0 or less no picture.
    if (wert > 3.0f)
      bild = mpGrafikBeduerfnis[static_cast<std::size_t>(beduerfnis)][1];
    else if (wert > 1.0f)
      bild = mpGrafikBeduerfnis[static_cast<std::size_t>(beduerfnis)][0];
  }
  mpBeduerfnisAnzeige->setHintergrundGrafik(bild);
}

// Writes the second status line for ordinary buildings only. The other kinds show a count in the
// same text field, and a reputation event must not overwrite it.
void CGebaeudeMenue::aktualisiereRuf()
{
  if (mpSelektiertesGebaeude == nullptr || mpRufText == nullptr || getArt() != EArt::Allgemein)
    return;
  const int ruf = mpSelektiertesGebaeude->getRufAlsInt();
  const int mitWerbung = mpSelektiertesGebaeude->getRufMitWerbungAlsInt();
  // The value with advertising is added only where it differs: 80 and 80 give "80%", 80 and 95
  // give "80% (95%)".
  if (ruf == mitWerbung)
    mpRufText->setText(Int2WString(ruf) + L"%");
  else
    mpRufText->setText(Int2WString(ruf) + L"% (" + Int2WString(mitWerbung) + L"%)");
}

void CGebaeudeMenue::wennSelektiertesGebaeudeGeandert(IGebaeude * gebaeude)
{
  // A cleared selection is remembered without a redraw, so the window keeps its last contents
  // while the other handlers already see null.
  mpSelektiertesGebaeude = gebaeude;
  if (gebaeude != nullptr)
    aktualisiere();
}

void CGebaeudeMenue::wennAuslastungAktualisiert(const CStatistikWertGebaeudeAuslastungEinzeln * statistik)
{
  // The whole window is redrawn here, as the status lines and the pages both depend on
  // utilisation; figures of other buildings are ignored.
  if (statistik != nullptr && istGleichesGebaeudeWie(mpSelektiertesGebaeude, statistik->getGebaeude()))
    aktualisiere();
}

void CGebaeudeMenue::wennSabotageAktualisiert(CGebaeude * gebaeude)
{
  if (istGleichesGebaeudeWie(mpSelektiertesGebaeude, gebaeude))
    aktualisiereSabotage();
}

void CGebaeudeMenue::wennRufGeaendert(CGebaeude * gebaeude)
{
  if (istGleichesGebaeudeWie(mpSelektiertesGebaeude, gebaeude))
    aktualisiereRuf();
}

void CGebaeudeMenue::wennGebaeudeKnopf(bool an)
{
  // The button acts when it switches back to off, so one click moves the game view once and not
  // twice.
  if (an || mpSelektiertesGebaeude == nullptr || !existiertSpielZustand())
    return;
  getSpielZustand().setZentralesFeld(mpSelektiertesGebaeude->getKoordinate());
}

void CGebaeudeMenue::wennSabotageTestKnopf(bool) {}

// Steps each player one stage further for the selected building, at the release of the button. It
// works on ordinary buildings only.
void CGebaeudeMenue::wennSpionageTestKnopf(bool an)
{
  if (an || mpSelektiertesGebaeude == nullptr || getArt() != EArt::Allgemein)
    return;
  // A change outside the commands would reach this machine only: peers would drift apart.
  if (AAgentenBefehl::istNetzwerkSpiel())
  {
    CLog::warnung("Gebaeudefenster: Spionage und Sabotage werden im Netzwerkspiel nicht direkt gesetzt");
    return;
  }
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (spieler == nullptr)
      continue;
    // A player who cannot yet look into the building is set as spying on it; one who already can
    // is set as scaring its guests. The owner is not left out of the loop.
    if (!mpSelektiertesGebaeude->istEinsehbarFuer(spieler))
      mpSelektiertesGebaeude->setAusspionierenderSpieler(spieler);
    else
      mpSelektiertesGebaeude->setVerschrecktVon(spieler);
  }
}
