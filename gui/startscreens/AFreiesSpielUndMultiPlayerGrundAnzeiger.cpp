/*
 * Builds and runs the settings page that the free-play and the multiplayer screen have in common.
 * The constructor takes the player count from the map file, loads the pictures and creates the
 * setting rows; a derived screen then adds seat rows and the start and back buttons, passing in
 * its own handlers. A changed setting ends in synchronisiereImNetzWerk, and the choice of victory
 * conditions also swaps a dependent row in or out. For the start, the values are checked, written
 * into a copy of the scenario and the players are created in colour order. Controls hold bare
 * pointers to handlers and pictures, so teardown unsubscribes and detaches before it releases.
 */
#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "foundation/LeseRegel.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CSpielStarter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CLokalerSpieler.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
const char * const mcAllgemeinOrdner = "%Startmenue%allgemein/";
// The two entries of the victory selector that bring up a second spin button. The entry's text is
// compared with these names and then used as the name of the list to load, so the spelling here
// must match the selector's data.
const char * const mcSiegListeUrlauber = "SiegbedingungenFreiesSpielUrlauber";
const char * const mcSiegListeBilanzsumme = "SiegbedingungenFreiesSpielBilanzsumme";
} // namespace

// Only creates the button, with its rectangle looked up under the key and fitted to the panel's
// size. It is not yet part of the panel: the caller subscribes its handler and calls fuegeZu.
template <class T>
TSpinButton<T> * AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleSpinButton(const std::string & schluessel,
                                                                             const std::string & liste)
{
  CViewRechteck rechteck(getRechteck(schluessel), getGroesse());
  return new TSpinButton<T>(rechteck, mcAllgemeinOrdner, "pfeilbutton_rechts.png", "pfeilbutton_rechts_an.png",
                            "pfeilbutton_links.png", "pfeilbutton_links_an.png", mcTC_NichtBelegt, liste);
}

AFreiesSpielUndMultiPlayerGrundAnzeiger::AFreiesSpielUndMultiPlayerGrundAnzeiger(const CViewRechteck & rechteck,
                                                                                 CSzenarioBeschreibung * szenario,
                                                                                 std::string schwierigkeitsGrad)
  : AUnterMenue(rechteck), mpSzenarioBeschreibung(szenario), mFarben{"Gelb", "Rot", "Gruen", "Blau"},
    mSchwierigkeitsGrad(std::move(schwierigkeitsGrad))
{
  // Changes the scenario that was handed in: its maximum player count is overwritten with the
  // bounded count from the map file.
  bestimmeAnzahlDerSpieler();
  erstelleGrafikObjekt(&mpGrafikFenster, "%Startmenue%allgemein/fenster_einfach.png");
  erstelleGrafikAnzeigeObjekt(&mpAnzeigeFenster, "HM_Hintergrund_Kampagne_Szenario", mpGrafikFenster, nullptr);

  erstelleTextAnzeigeObjekt(&mpTextTitel, "HM_Text_Kampagen", CUText("Freies Spiel").getText(), 1, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpTextName, "HM_Text_SzenarioFreiesSpielName",
                            CUText(mpSzenarioBeschreibung->getName()).getText(), 1, 0xFF000000u, 1);
  erstelleTextAnzeigeObjekt(&mpTextAufgabe, "HM_Text_SzenarioFreiesSpielBeschreibung_Siegbedingungen",
                            CUText(mpSzenarioBeschreibung->getAufgabenText()).getText(), 16, 0xFF000000u,
                            mcAnzahlZeilenFreiesSpielBeschreibung);
  erstelleTextAnzeigeObjekt(&mpTextEinstellungen, "HM_Text_SzenarioFreiesSpielSpielEinstellungenUeberschrift",
                            CUText("Spieleinstellungen:").getText(), 1, 0xFF000000u, 1);

  // A scenario without a map picture shows the blank one.
  if (!mpSzenarioBeschreibung->getMapBildDateiName().getName().empty())
    erstelleGrafikObjekt(&mpGrafikMapBild, mpSzenarioBeschreibung->getMapBildDateiName().getName());
  erstelleGrafikAnzeigeObjekt(&mpAnzeigeMapBild, "HM_SzenarioFreiesSpielBild", mpGrafikMapBild, nullptr);

  // The grade comes from a campaign file: only the known grades name a picture.
  mPokalBildDatei = CSpielStarter::getPokalBildName("%Startmenue%szenarien/szenario_nuss_", mSchwierigkeitsGrad);
  // An empty name or a missing file leaves the picture unset, but the view below is created either
  // way.
  if (!mPokalBildDatei.empty() && CDateiName(mPokalBildDatei).existiertDatei())
    erstelleGrafikObjekt(&mpGrafikPokal, mPokalBildDatei);
  erstelleGrafikAnzeigeObjekt(&mpAnzeigePokal, "HM_SzenarioFreiesSpielPokalBild", mpGrafikPokal, nullptr);

  // These three are shared by several rows and must be loaded before the rows are built, because
  // each background view is given the picture pointer at its creation. The 258 box is not used
  // until erstelleSitzReihe.
  erstelleGrafikObjekt(&mpGrafikTextbox404, "%Startmenue%szenarien/textbox_404.png");
  erstelleGrafikObjekt(&mpGrafikTextbox258, "%Startmenue%szenarien/textbox_258.png");
  erstelleGrafikObjekt(&mpGrafikZeilenAbdunkelung, "%Startmenue%szenarien/zeilenabdunkelung.png");
  erstelleEinStellungsKnoepfe();
}

// Creates the four fixed setting rows through one local helper. The constructor calls this once; a
// second call would overwrite the member pointers while the first controls were still in the
// panel.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleEinStellungsKnoepfe()
{
  // Adds the dark background, the light one and then the spin button, in that order. The spin
  // button's type is left open because the rows hold different value types. A standard of 0 means
  // that no default is set here.
  auto zeile = [this](CHintergrundGrafikDekorierer ** dunkel, const char * dunkelSchluessel,
                      CHintergrundGrafikDekorierer ** hell, const char * hellSchluessel, auto * spin,
                      std::unique_ptr<TBehandlerInt> & behandler, const char * beschriftung,
                      void (AFreiesSpielUndMultiPlayerGrundAnzeiger::*methode)(int), int standard) {
    erstelleGrafikAnzeigeObjekt(dunkel, dunkelSchluessel, mpGrafikTextbox404, nullptr);
    erstelleGrafikAnzeigeObjekt(hell, hellSchluessel, mpGrafikZeilenAbdunkelung, nullptr);
    spin->setBeschriftungsText(CUText(beschriftung).getText());
    // The event receives a bare pointer, so the handler lives in a member that outlasts the
    // subscription; the destructor unsubscribes it before the member goes.
    behandler = std::make_unique<TBehandlerInt>(this, methode);
    spin->getEreignisAenderungWert().anmelden(behandler.get());
    fuegeZu(spin);
    spin->setAuswahlTextAnzeigeFarbe(0xFFFFFFFFu);
    if (standard > 0)
    {
      // A list shorter than the default index starts at its last entry.
      if (standard > spin->getObereGrenze())
      {
        CLog::warnung("Spieleinstellungen: Liste kuerzer als ihr Vorgabewert " + std::to_string(standard));
        // With a default of 2 and an upper bound of 1 the row starts at 1. A negative bound gives
        // 0, so setDefaultWert is not handed a negative index.
        standard = spin->getObereGrenze() < 0 ? 0 : spin->getObereGrenze();
      }
      spin->setDefaultWert(standard);
    }
  };
  mpSpinUrlauberMixtur =
    erstelleSpinButton<CUrlauberMixtur>("HM_UrlauberMixturSpinButton", "UrlauberMixeFreiesSpiel");
  zeile(&mpHintergrundUrlauberDunkel, "HM_SpinButtonUrlauberHintergrundDunkel", &mpHintergrundUrlauberHell,
        "HM_SpinButtonUrlauberHintergrundHell", mpSpinUrlauberMixtur, mpBehandlerUrlauberMixtur, "Urlauber:",
        &AFreiesSpielUndMultiPlayerGrundAnzeiger::wennUrlauberMixturGeandertWird, 0);
  mpSpinStartGeld = erstelleSpinButton<int>("HM_StartGeldSpinButton", "Startgelder");
  zeile(&mpHintergrundStartGeldDunkel, "HM_SpinButtonStartGeldHintergrundDunkel", &mpHintergrundStartGeldHell,
        "HM_SpinButtonStartGeldHintergrundHell", mpSpinStartGeld, mpBehandlerStartGeld, "Startgeld:",
        &AFreiesSpielUndMultiPlayerGrundAnzeiger::wennStartGeldGeandertWird, 0);
  // The 2 passed for this row is an index into the list "Spielzeit", not a length of time. It is
  // the one fixed row with a default other than 0.
  mpSpinSpielDauer = erstelleSpinButton<int>("HM_SpielDauerSpinButton", "Spielzeit");
  zeile(&mpHintergrundSpielDauerDunkel, "HM_SpinButtonSpielDauerHintergrundDunkel", &mpHintergrundSpielDauerHell,
        "HM_SpinButtonSpielDauerHintergrundHell", mpSpinSpielDauer, mpBehandlerSpielDauer, "Spieldauer:",
        &AFreiesSpielUndMultiPlayerGrundAnzeiger::wennSpielDauerGeandertWird, 2);
  // The entries here are names, not conditions. Choosing one runs
  // wennSiegBedingungenAuswahlGeandertWird, which builds or drops the dependent row; until then
  // mpSpinSiegBedingungen has no button to point to.
  mpSpinSiegBedingungenAuswahl =
    erstelleSpinButton<CText>("HM_SiegBedingungenAuswahlSpinButton", "SiegBedingungenAuswahl");
  zeile(&mpHintergrundSiegBedingungenAuswahlDunkel, "HM_SpinButtonSiegBedingungenAuswahlHintergrundDunkel",
        &mpHintergrundSiegBedingungenAuswahlHell, "HM_SpinButtonSiegBedingungenAuswahlHintergrundHell",
        mpSpinSiegBedingungenAuswahl, mpBehandlerSiegBedingungenAuswahl, "Siegbedingungen:",
        &AFreiesSpielUndMultiPlayerGrundAnzeiger::wennSiegBedingungenAuswahlGeandertWird, 0);
}

// Takes the pointer by reference so that the caller's member becomes null along with the removal.
// A null view is passed over, which lets the destructor call this for rows that were never built
// or are already gone.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::entferneBild(CHintergrundGrafikDekorierer *& view)
{
  if (view == nullptr)
    return;
  // The pictures are the panel's (some shared by several rows): the view must not give them back.
  view->setHintergrundGrafik(nullptr);
  entferne(view);
  view = nullptr;
}

// Takes the dependent row away, both when the selector changes and at destruction. The null
// pointer it leaves behind is also the sign, read by sindEinstellungenGueltig and
// erstelleStartSzenario, that no set of conditions is chosen.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::entferneSiegBedingungen()
{
  if (mpSpinSiegBedingungen == nullptr)
    return;
  // Unsubscribe first, then free the handler: the other way round the event would be left with a
  // pointer to a deleted object.
  mpSpinSiegBedingungen->getEreignisAenderungWert().abmelden(mpBehandlerSiegBedingungen.get());
  mpBehandlerSiegBedingungen.reset();
  entferne(mpSpinSiegBedingungen);
  mpSpinSiegBedingungen = nullptr;
  entferneBild(mpHintergrundSiegBedingungenDunkel);
}

// Works from users to resources: views let go of their pictures before the pictures are recycled,
// and controls lose their handlers before they are removed. The handler members are destroyed
// after this body has run, so they are still valid for each abmelden.
AFreiesSpielUndMultiPlayerGrundAnzeiger::~AFreiesSpielUndMultiPlayerGrundAnzeiger()
{
  for (CHintergrundGrafikDekorierer ** view :
       {&mpHintergrundUrlauberDunkel, &mpHintergrundUrlauberHell, &mpHintergrundStartGeldDunkel,
        &mpHintergrundStartGeldHell, &mpHintergrundSpielDauerDunkel, &mpHintergrundSpielDauerHell,
        &mpHintergrundSiegBedingungenAuswahlDunkel, &mpHintergrundSiegBedingungenAuswahlHell, &mpAnzeigeFenster,
        &mpAnzeigeMapBild, &mpAnzeigePokal})
    entferneBild(*view);
  // At shutdown the manager may already be gone. Then there is no engine to give the pictures back
  // to, and the pointers are merely cleared.
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  auto gibZurueck = [grafik](IGrafikObjekt *& bild) {
    if (bild != nullptr && grafik != nullptr)
      grafik->recycleGrafikObjekt(bild);
    bild = nullptr;
  };
  gibZurueck(mpGrafikPokal);
  gibZurueck(mpGrafikFenster);
  gibZurueck(mpGrafikMapBild);
  // Both buttons come from erstelleSpielStartKnoepfe, a separate call that may not have happened,
  // hence the null tests.
  if (mpKnopfZurueck != nullptr)
  {
    mpKnopfZurueck->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerZurueck.get());
    entferne(mpKnopfZurueck);
  }
  if (mpKnopfStarten != nullptr)
  {
    mpKnopfStarten->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerStarten.get());
    entferne(mpKnopfStarten);
  }
  // Generic because the spin buttons differ in value type; the order is the same as for the
  // dependent row, unsubscribe and then remove.
  auto entferneSpin = [this](auto *& spin, std::unique_ptr<TBehandlerInt> & behandler) {
    if (spin == nullptr)
      return;
    spin->getEreignisAenderungWert().abmelden(behandler.get());
    entferne(spin);
    spin = nullptr;
  };
  entferneSpin(mpSpinUrlauberMixtur, mpBehandlerUrlauberMixtur);
  entferneSpin(mpSpinSpielDauer, mpBehandlerSpielDauer);
  entferneSpin(mpSpinStartGeld, mpBehandlerStartGeld);
  entferneSpin(mpSpinSiegBedingungenAuswahl, mpBehandlerSiegBedingungenAuswahl);
  // Has to run before mpGrafikTextbox404 is given back below, since the dependent row's background
  // shows that picture.
  entferneSiegBedingungen();
  // Seat rows the derived screen left behind must not keep the shared pictures either.
  for (std::size_t i = 0; i < mcSitze; ++i)
  {
    // After entferneSitzReihe both pointers are null and these calls do nothing.
    entferneBild(mpHintergrundSpielerDunkel[i]);
    entferneBild(mpHintergrundSpielerHell[i]);
  }
  // The shared pictures go last, once the setting rows, the dependent row and the seat rows have
  // all let go of them.
  gibZurueck(mpGrafikTextbox404);
  gibZurueck(mpGrafikTextbox258);
  gibZurueck(mpGrafikZeilenAbdunkelung);
}

int AFreiesSpielUndMultiPlayerGrundAnzeiger::getMaximaleAnzahlSpieler() const
{
  return mpSzenarioBeschreibung->getMaximaleSpielerAnzahl();
}

void AFreiesSpielUndMultiPlayerGrundAnzeiger::setMaximaleAnzahlSpieler(int anzahl)
{
  mpSzenarioBeschreibung->setMaximaleSpielerAnzahl(anzahl);
}

// Settles how many players the scenario allows. An unreadable head falls back to the scenario's
// own count, a number out of range is clamped, and a good one is taken as it is; all three paths
// end in setMaximaleAnzahlSpieler.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::bestimmeAnzahlDerSpieler()
{
  // The smaller of the two limits, as the count is used against both the scenario's players and
  // the seat arrays. It must be at least 1, because std::clamp needs a lower bound that is not
  // above the upper one.
  const int grenze = mcMaximaleSpielerAnzahl < mcSitze ? mcMaximaleSpielerAnzahl : mcSitze;
  // The map's head names its setting and its player count: a word for the count or a head cut short
  // is named with file and line and the scenario keeps its own count; a count beyond the seats is named
  // with its line and bounded. Either stays within the seats there are.
  const CDateiName karte = mpSzenarioBeschreibung->getMapDateiName();
  CDatei datei(karte);
  const CLeseQuelle quelle(CDatei::anzeigeName(karte.getName()), "Kartenkopf");
  // Read only to get past the first word to the number behind it; the value is not used.
  std::string welt;
  int anzahl = 0;
  // The order of the tests matters: the number is read only after the file is open and the word
  // has been consumed. The full int range is accepted here so that a readable but unsuitable count
  // reaches the second branch and is clamped, instead of being treated as missing.
  if (!datei.is_open() || !lesePflichtWort(datei, welt, "die Welt der Karte") ||
      !leseZahlImBereich(datei, anzahl, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                         "die Spielerzahl der Karte"))
  {
    anzahl = std::clamp(mpSzenarioBeschreibung->getMaximaleSpielerAnzahl(), 1, grenze);
    CLog::fehler("Spieleinstellungen: die Karte " + karte.getName() + " nennt keine Spielerzahl; es gilt " +
                 std::to_string(anzahl));
  }
  else if (anzahl < 1 || anzahl > grenze)
  {
    // With a limit of 4, a count of 6 becomes 4 and a count of 0 or -3 becomes 1.
    const int begrenzt = std::clamp(anzahl, 1, grenze);
    meldeEintragsFehler(datei, "die Spielerzahl " + std::to_string(anzahl) + " liegt nicht zwischen 1 und " +
                                 std::to_string(grenze) + "; es gilt " + std::to_string(begrenzt));
    anzahl = begrenzt;
  }
  setMaximaleAnzahlSpieler(anzahl);
}

// These four ignore the index they receive and just trigger the synchronisation. The last one is
// subscribed only while the dependent row exists.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::wennUrlauberMixturGeandertWird(int) { synchronisiereImNetzWerk(); }
void AFreiesSpielUndMultiPlayerGrundAnzeiger::wennStartGeldGeandertWird(int) { synchronisiereImNetzWerk(); }
void AFreiesSpielUndMultiPlayerGrundAnzeiger::wennSpielDauerGeandertWird(int) { synchronisiereImNetzWerk(); }
void AFreiesSpielUndMultiPlayerGrundAnzeiger::wennSiegBedingungGeandertWird(int) { synchronisiereImNetzWerk(); }

// Rebuilds the dependent row for the newly chosen entry. An entry other than the two known list
// names leaves the page without that row, and the game then ends by duration conditions alone, see
// erstelleStartSzenario.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::wennSiegBedingungenAuswahlGeandertWird(int)
{
  // The old row goes first even if the new entry needs one too: its list may differ, and creating
  // the new button would overwrite the only pointers to the old one.
  entferneSiegBedingungen();
  const std::string liste = mpSpinSiegBedingungenAuswahl->getAktuellenWert().getText();
  if (liste == mcSiegListeUrlauber || liste == mcSiegListeBilanzsumme)
  {
    erstelleGrafikAnzeigeObjekt(&mpHintergrundSiegBedingungenDunkel, "HM_SpinButtonSiegBedingungenHintergrundDunkel",
                                mpGrafikTextbox404, nullptr);
    mpSpinSiegBedingungen = erstelleSpinButton<CSpielEndeBedingungen>("HM_SiegBedingungenSpinButton", liste);
    mpSpinSiegBedingungen->setBeschriftungsText(L"");
    // The row has no caption, and its entries ("Bilanzsumme 5.000.000 €") are the longest of the page.
    mpSpinSiegBedingungen->nutzeGanzeBreite();
    mpBehandlerSiegBedingungen =
      std::make_unique<TBehandlerInt>(this, &AFreiesSpielUndMultiPlayerGrundAnzeiger::wennSiegBedingungGeandertWird);
    mpSpinSiegBedingungen->getEreignisAenderungWert().anmelden(mpBehandlerSiegBedingungen.get());
    fuegeZu(mpSpinSiegBedingungen);
    mpSpinSiegBedingungen->setAuswahlTextAnzeigeFarbe(0xFFFFFFFFu);
    // Starts at the second entry if the list has one, otherwise at index 0.
    mpSpinSiegBedingungen->setDefaultWert(mpSpinSiegBedingungen->getObereGrenze() >= 1 ? 1 : 0);
  }
  // Reached with or without a dependent row, since dropping the row changes the settings as well.
  synchronisiereImNetzWerk();
}

// Exchanges colours by two presses. The first switch pressed lights up the others as possible
// partners; once a second is on, the two trade places and colours and go off again. In the
// multiplayer screen this does nothing.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::setzeDieFarbAuswahlSchalterNeu()
{
  if (istMultiplayerScreen())
    return;
  int erster = mcKeinSitz;
  int zweiter = mcKeinSitz;
  const int sitze = mcMaximaleSpielerAnzahl < mcSitze ? mcMaximaleSpielerAnzahl : mcSitze;
  // Finds the switches that are on, in index order and not in the order they were pressed. Two is
  // the expected maximum, because a completed pair is switched off below; with more, the last one
  // found would count as the second.
  for (int i = 0; i < sitze; ++i)
  {
    CSchalter * schalter = mpFarbSchalter[static_cast<std::size_t>(i)];
    if (schalter != nullptr && schalter->getSchaltZustand())
    {
      if (erster == mcKeinSitz)
        erster = i;
      else
        zweiter = i;
    }
  }
  // Old highlights are cleared in every case, so switching the only pressed one off again leaves
  // none lit.
  for (CSchalter * schalter : mpFarbSchalter)
    if (schalter != nullptr)
      schalter->setGeHighLighted(false);
  if (zweiter != mcKeinSitz)
  {
    CSchalter * a = mpFarbSchalter[static_cast<std::size_t>(erster)];
    CSchalter * b = mpFarbSchalter[static_cast<std::size_t>(zweiter)];
    // Both positions are read before either is set; otherwise the second switch would be placed
    // where it already stands.
    const CIntvector2D posA = a->getPosition();
    const CIntvector2D posB = b->getPosition();
    a->setPosition(posB);
    b->setPosition(posA);
    // Switched off so that the next press starts a new pair.
    a->setSchaltZustand(false);
    b->setSchaltZustand(false);
    // With the starting order Gelb, Rot, Gruen, Blau and switches 0 and 2 pressed, mFarben becomes
    // Gruen, Rot, Gelb, Blau.
    std::swap(mFarben[static_cast<std::size_t>(erster)], mFarben[static_cast<std::size_t>(zweiter)]);
    synchronisiereImNetzWerk();
  }
  else if (erster != mcKeinSitz)
  {
    // Only one switch is on: light all of them, then take the light off the pressed one, which
    // leaves just the possible partners lit.
    for (CSchalter * schalter : mpFarbSchalter)
      if (schalter != nullptr)
        schalter->setGeHighLighted(true);
    mpFarbSchalter[static_cast<std::size_t>(erster)]->setGeHighLighted(false);
  }
}

// Maps the text of a seat's entry to a kind of player. A closed seat still creates a player
// object, a CDummySpieler, while a word not listed here creates nobody and is not reported.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleSpieler(const std::string & art)
{
  if (art == "Computer")
    CSpielStarter::erstelleComputerGegner(*mpSzenarioBeschreibung, istMultiplayerScreen());
  else if (art == "Mensch")
    ASpieler::erstelle<CLokalerSpieler>();
  else if (art == "Geschlossen")
    ASpieler::erstelle<CDummySpieler>();
}

// The three fixed buttons are used without a null test because the constructor creates them. The
// dependent button and the seats are optional, and a missing one does not make the settings
// invalid.
bool AFreiesSpielUndMultiPlayerGrundAnzeiger::sindEinstellungenGueltig() const
{
  if (!mpSpinUrlauberMixtur->istWertGueltig() || !mpSpinStartGeld->istWertGueltig() ||
      !mpSpinSpielDauer->istWertGueltig())
    return false;
  if (mpSpinSiegBedingungen != nullptr && !mpSpinSiegBedingungen->istWertGueltig())
    return false;
  for (TSpinButton<CText> * spin : mpSpinSpieler)
    if (spin != nullptr && !spin->istWertGueltig())
      return false;
  return true;
}

// Puts the chosen settings into a copy, so the scenario shown on the page keeps its own conditions
// and can be started again with other values. The caller owns the result.
std::unique_ptr<CSzenarioBeschreibung> AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleStartSzenario() const
{
  auto kopie = std::make_unique<CSzenarioBeschreibung>(*mpSzenarioBeschreibung);
  // A negative entry counts as 0; cast directly, -1 would become 4294967295.
  const auto dauer = static_cast<std::uint32_t>(mpSpinSpielDauer->getAktuellenWert() < 0
                                                  ? 0
                                                  : mpSpinSpielDauer->getAktuellenWert());
  static const char * const kategorien[] = {"Gold", "Silber", "Bronze"};
  CSpielEndeBedingungen bedingungen;
  const bool gewaehlt = mpSpinSiegBedingungen != nullptr;
  if (gewaehlt)
    bedingungen = mpSpinSiegBedingungen->getAktuellenWert();
  for (const char * kategorie : kategorien)
  {
    // Null means that the set has no entry for this cup. One is then put in and asked for again,
    // because the duration has to be added to the entry the set itself holds.
    CSiegBedingungen * sieg = bedingungen.getSiegBedingungen(kategorie);
    if (sieg == nullptr)
    {
      // A set without this cup gets an empty one, so every cup carries the duration.
      const CSiegBedingungen leer;
      bedingungen.setSiegBedingungen(kategorie, &leer);
      sieg = bedingungen.getSiegBedingungen(kategorie);
    }
    if (sieg == nullptr)
      continue;
    // A chosen set keeps its own conditions and gets the time added as a maximum; without a chosen
    // set the duration is added as a condition of its own kind.
    if (gewaehlt)
      sieg->fuegeHoechstZeitSiegBedingungZu(dauer);
    else
      sieg->fuegeSpielDauerSiegBedingungenZu(dauer);
  }
  kopie->setNeueSpielEndeBedingungen(bedingungen);
  kopie->setNeueUrlauberMixtur(mpSpinUrlauberMixtur->getAktuellenWert());
  // Every player slot gets the same start money, including slots beyond the number of players the
  // map allows.
  for (int i = 0; i < mcMaximaleSpielerAnzahl; ++i)
    kopie->setStartGeld(static_cast<std::uint32_t>(i), mpSpinStartGeld->getAktuellenWert());
  return kopie;
}

// Creates the players by colour, not by seat. With mFarben at Gruen, Rot, Gelb, Blau the seats are
// taken in the order 2, 1, 0, 3. Seats without a spin button are skipped, and the colour names
// must be spelled as in the constructor.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleSpielerInFarbReihenfolge()
{
  for (const char * farbe : {"Gelb", "Rot", "Gruen", "Blau"})
    for (int i = 0; i < mcSitze && i < mcMaximaleSpielerAnzahl; ++i)
    {
      const auto sitz = static_cast<std::size_t>(i);
      if (mFarben[sitz] == farbe && mpSpinSpieler[sitz] != nullptr)
        erstelleSpieler(mpSpinSpieler[sitz]->getAktuellenWert().getText());
    }
}

std::wstring AFreiesSpielUndMultiPlayerGrundAnzeiger::sitzName(int sitz)
{
  // One text per seat ("Spieler3" is "Spieler 3"), so that the host and his guests, who translate
  // the name the host sends, show a free seat alike.
  return CUText("Spieler" + Int2String(sitz + 1)).getText();
}

// Seats count from 0, but the layout keys count from 1 while the picture names keep the 0: seat 2
// yields "HM_Spieler3SpinButton" and "spielerikon_2.png". Seat 0 has a selection list of its own.
// The values are assigned by position, so their order must follow the fields of SSitzReihe.
AFreiesSpielUndMultiPlayerGrundAnzeiger::SSitzReihe AFreiesSpielUndMultiPlayerGrundAnzeiger::netzwerkSitzReihe(int sitz)
{
  const std::string n = Int2String(sitz + 1);
  const std::string bild = "%Startmenue%szenarien/spielerikon_" + Int2String(sitz);
  return SSitzReihe{"HM_SpinButtonSpieler" + n + "HintergrundDunkel",
                    "HM_SpinButtonSpieler" + n + "HintergrundHell",
                    "HM_Spieler" + n + "SpinButton",
                    sitz == 0 ? "SpielerAuswahlMultiPlayerErsterSpieler" : "SpielerAuswahlMultiPlayer",
                    sitzName(sitz),
                    "HM_SpielerFarbe" + n + "Button",
                    bild + ".png",
                    bild + "_an.png",
                    bild + "_hell.png"};
}

// Builds one seat and takes over both handlers. The index must lie below mcSitze and the slot must
// be empty: an occupied one has to go through entferneSitzReihe first, or its handlers would be
// destroyed while still subscribed.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleSitzReihe(std::size_t sitz, const SSitzReihe & reihe,
                                                               std::unique_ptr<CEreignisVerbindung1<int>> spieler,
                                                               std::unique_ptr<CEreignisVerbindung1<bool>> farbe)
{
  erstelleGrafikAnzeigeObjekt(&mpHintergrundSpielerDunkel[sitz], reihe.dunkel, mpGrafikTextbox258, nullptr);
  erstelleGrafikAnzeigeObjekt(&mpHintergrundSpielerHell[sitz], reihe.hell, mpGrafikZeilenAbdunkelung, nullptr);

  TSpinButton<CText> * spin = erstelleSpinButton<CText>(reihe.spin, reihe.liste);
  mpSpinSpieler[sitz] = spin;
  spin->setBeschriftungsText(reihe.beschriftung);
  mpBehandlerSpieler[sitz] = std::move(spieler);
  spin->getEreignisAenderungWert().anmelden(mpBehandlerSpieler[sitz].get());
  fuegeZu(spin);
  spin->setAuswahlTextAnzeigeFarbe(0xFFFFFFFFu);

  CViewRechteck schalterRechteck(getRechteck(reihe.schalter), getGroesse());
  auto * schalter = new CSchalter(schalterRechteck, reihe.bildAus, reihe.bildAn, mcTC_NichtBelegt, false);
  mpFarbSchalter[sitz] = schalter;
  mpBehandlerFarbSchalter[sitz] = std::move(farbe);
  schalter->getEreignisAenderungSchaltZustand().anmelden(mpBehandlerFarbSchalter[sitz].get());
  // A strip across the full width of the switch, starting at 90 percent of its height, for a
  // caption that begins empty.
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), schalterRechteck.getBreite(),
                                          schalterRechteck.getHoehe());
  schalter->fuegeZu(new CKnopfUnterschrift(unterschrift, 0xFF000000u, 0, L""));
  // The panel receives the decorated switch, while mpFarbSchalter keeps the switch itself, whose
  // state, position and event are needed later.
  fuegeZu(getGUIFabrik()->dekoriereRealARGB(schalter, CFloatVektor2D(1.0f, 1.0f)));
  schalter->fuegeHighLightGrafikZu(reihe.bildHell);
}

// Undoes erstelleSitzReihe and leaves the slot's pointers null, so the seat can be built anew.
// Parts that do not exist are passed over, and a repeated call has no effect.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::entferneSitzReihe(std::size_t sitz)
{
  for (CHintergrundGrafikDekorierer ** view : {&mpHintergrundSpielerDunkel[sitz], &mpHintergrundSpielerHell[sitz]})
    if (*view != nullptr)
    {
      (*view)->setHintergrundGrafik(nullptr);
      entferne(*view);
      *view = nullptr;
    }
  if (mpSpinSpieler[sitz] != nullptr)
  {
    mpSpinSpieler[sitz]->getEreignisAenderungWert().abmelden(mpBehandlerSpieler[sitz].get());
    entferne(mpSpinSpieler[sitz]);
    mpSpinSpieler[sitz] = nullptr;
  }
  // Freed only now, after the event has let go of it.
  mpBehandlerSpieler[sitz].reset();
  if (mpFarbSchalter[sitz] != nullptr)
  {
    mpFarbSchalter[sitz]->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerFarbSchalter[sitz].get());
    entferne(mpFarbSchalter[sitz]);
    mpFarbSchalter[sitz] = nullptr;
  }
  mpBehandlerFarbSchalter[sitz].reset();
}

// Takes over the handlers supplied by the caller. Each is moved into its member before the button
// is created, because the button is given the member's pointer and the destructor later
// unsubscribes with that same pointer.
void AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleSpielStartKnoepfe(
  std::unique_ptr<CEreignisVerbindung1<bool>> starten, std::unique_ptr<CEreignisVerbindung1<bool>> zurueck)
{
  mpBehandlerStarten = std::move(starten);
  mpKnopfStarten = erstelleBeschriftetenKnopf(platziere("HM_Kampagne_SzenarioStarten"), mcOrangerKnopf,
                                              mcTC_FreiesSpielScreen_Starten, mpBehandlerStarten.get(), "Starten",
                                              mcKnopfSchrift);
  mpBehandlerZurueck = std::move(zurueck);
  mpKnopfZurueck = erstelleBeschriftetenKnopf(platziere("HM_Kampagne_AusSzenarioZurueck"), mcOrangerKnopf,
                                              mcTC_FreiesSpielScreen_Zurueck, mpBehandlerZurueck.get(), "Zurueck",
                                              mcKnopfSchrift);
}
