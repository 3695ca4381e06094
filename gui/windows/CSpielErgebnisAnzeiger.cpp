/*
 * Shows how a scenario ended, in one of two layouts picked at construction from the scenario type:
 * a ranking of the players, or a medal page with a cup and a grid of victory conditions. A refresh
 * goes through aktualisiere, which refills the ranking or records the result and then rebuilds the
 * medal page. The buttons leave their orders in static settings of CPavrinManager. Pictures are
 * kept here beside the displays that show them, and a display has to let go of its picture before
 * the picture is recycled.
 */
#include "gui/windows/CSpielErgebnisAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "foundation/Textumwandlung.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CSzenarioErgebnisListen.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr std::uint32_t kErgebnisSchwarz = 0xFF000000u;
constexpr std::uint32_t kErgebnisWeiss = 0xFFFFFFFFu;
// The index is the medal number used throughout: 0 gold, 1 silver, 2 bronze. The two tables below
// keep the same order, and the names also serve as keys for the victory conditions and are
// compared with the recorded result.
const char * const kErgebnisKategorien[] = {"Gold", "Silber", "Bronze"};
const char * const kErgebnisPokale[] = {"%Startmenue%szenarien/szenario_pokal_gold.png",
                                        "%Startmenue%szenarien/szenario_pokal_silber.png",
                                        "%Startmenue%szenarien/szenario_pokal_bronze.png"};
const char * const kErgebnisPokalSchluessel[] = {"HM_Spielergebnis_Goldpokal", "HM_Spielergebnis_Silberpokal",
                                                 "HM_Spielergebnis_Bronzepokal"};
} // namespace

CSpielErgebnisAnzeiger::CSpielErgebnisAnzeiger(const CViewRechteck & rechteck) : AUnterMenue(rechteck)
{
  // Has to be set first: the button setup and the choice of layout below depend on it, and so does
  // the destructor.
  mRangliste = istRanglistenTyp(getSzenario().getSzenarioTyp());
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%spielergebnis/spielergebnis_background.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Spielergebnis_Hintergrund", mpHintergrundGrafik, nullptr);
  const std::string karte = getSzenario().getMapBildDateiName().getName();
  // Without a map picture name nothing is loaded, but the display is still created.
  if (!karte.empty())
    erstelleGrafikObjekt(&mpSzenarioBildGrafik, karte);
  erstelleGrafikAnzeigeObjekt(&mpSzenarioBild, "HM_Spielergebnis_Szenariobild", mpSzenarioBildGrafik, nullptr);
  // The buttons come before the page because the medal page shows or hides the continue button
  // through its pointer without testing it.
  erstelleKnoepfe();
  if (mRangliste)
    erstelleMultiPlayerErgebins();
  else
  {
    erstelleScreenNachErfuellterSiegbedingung();
    for (int m = 0; m < mcMedaillen; ++m)
    {
      erstelleGrafikObjekt(&mpPokalGrafik[m], kErgebnisPokale[m]);
      erstelleGrafikAnzeigeObjekt(&mpPokal[m], kErgebnisPokalSchluessel[m], mpPokalGrafik[m], nullptr);
    }
  }
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Spielergebnis_Ueberschrift", CUText("Spielergebnis").getText(), 1,
                            kErgebnisSchwarz, 1);
  erstelleTextAnzeigeObjekt(&mpTitel, "HM_Spielergebnis_Titel", CUText(getSzenario().getName()).getText(), 1,
                            kErgebnisWeiss, 1);
  // Clears what building the medal page may just have set, so a new window starts with false; a
  // later aktualisiere works the flag out again.
  mSollNichtMehrAngezeigtWerden = false;
}

CSpielErgebnisAnzeiger::~CSpielErgebnisAnzeiger()
{
  gibFrei(mpHintergrund, mpHintergrundGrafik);
  gibFrei(mpSzenarioBild, mpSzenarioBildGrafik);
  // Takes down the half that the constructor built. mRangliste must therefore keep its value for
  // the life of the window.
  if (mRangliste)
  {
    gibFrei(mpMultiOverlay, mpMultiOverlayGrafik);
    gibFrei(mpMultiGewinnerOverlay, mpMultiGewinnerOverlayGrafik);
    gibFrei(mpMultiPokal, mpMultiPokalGrafik);
  }
  else
  {
    gibFrei(mpGesamtPokal, mpGesamtPokalGrafik);
    for (int m = 0; m < mcMedaillen; ++m)
    {
      gibFrei(mpPokal[m], mpPokalGrafik[m]);
      for (int z = 0; z < mcZeilen; ++z)
        gibFrei(mpCheckbox[z][m], mpCheckboxGrafik[z][m]);
    }
    entferneKnopf(mpKnopfNaechstesSzenario, mpVerbindungNaechstesSzenario);
    entferneKnopf(mpKnopfWeiterSpielen, mpVerbindungWeiterSpielen);
  }
  // This button exists in both layouts, so it is removed outside the branches.
  entferneKnopf(mpKnopfZurueckZumMenue, mpVerbindungZurueckZumMenue);
}

// An exact, case-sensitive comparison; a type other than these two gets the medal page.
bool CSpielErgebnisAnzeiger::istRanglistenTyp(const std::string & szenarioTyp)
{
  return szenarioTyp == "TypMultiPlayer" || szenarioTyp == "TypFreiesSpiel";
}

// Dereferences the description unchecked, so a scenario must be set before this window is
// constructed.
CSzenarioBeschreibung & CSpielErgebnisAnzeiger::getSzenario() const
{
  return *getSimulationsParameter().getSzenarioBeschreibung();
}

// Takes the pointer by reference and leaves it null, so a second call does nothing. If the manager
// is already gone there is no engine to hand the picture to, and the pointer is just dropped.
void CSpielErgebnisAnzeiger::gibFrei(IGrafikObjekt *& bild)
{
  if (bild != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
  bild = nullptr;
}

// The order matters: the display first lets go of the picture, then leaves the window, and the
// picture is recycled last, so nothing still shows it at that point. Either pointer may be null.
void CSpielErgebnisAnzeiger::gibFrei(CHintergrundGrafikDekorierer *& anzeige, IGrafikObjekt *& bild)
{
  if (anzeige != nullptr)
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
    anzeige = nullptr;
  }
  gibFrei(bild);
}

// ---- buttons

CKnopf * CSpielErgebnisAnzeiger::erstelleKnopf(const char * ordner, const char * bild, const char * schluessel,
                                               const char * beschriftung, const char * beschriftungsSchluessel,
                                               std::unique_ptr<TBehandler> & behandler,
                                               void (CSpielErgebnisAnzeiger::*methode)(bool))
{
  // The window's member owns the handler and the button gets a bare pointer to it. The handler
  // must outlive the subscription, and a slot must not be reused while its button exists, since
  // the assignment would destroy the handler in use.
  behandler = std::make_unique<TBehandler>(this, methode);
  return erstelleBeschriftetenKnopf(CViewRechteck(schluessel, getGroesse()), std::string(ordner) + bild,
                                    mcTC_NichtBelegt, behandler.get(), beschriftung, beschriftungsSchluessel);
}

void CSpielErgebnisAnzeiger::erstelleKnoepfe()
{
  // The ranking layout gets just the button back to the menu.
  if (!mRangliste)
  {
    mpKnopfWeiterSpielen =
      erstelleKnopf("%Startmenue%allgemein/", "hauptmenue_knopf_orange", "HM_Spielergebnis_Nochmal", "Weiterspielen",
                    "HM_Kampagne_SzenarioStartenText", mpVerbindungWeiterSpielen,
                    &CSpielErgebnisAnzeiger::wennKnopfWeiterSpielen);
    mpKnopfNaechstesSzenario =
      erstelleKnopf("%Startmenue%allgemein/", "hauptmenue_knopf_orange", "HM_Spielergebnis_Naechstes", "zur Kampagne",
                    "HM_Kampagne_SzenarioStartenText", mpVerbindungNaechstesSzenario,
                    &CSpielErgebnisAnzeiger::wennKnopfNaechstesSzenarion);
  }
  mpKnopfZurueckZumMenue =
    erstelleKnopf("%Startmenue%einzelspieler/", "knopf_kampagne", "HM_Spielergebnis_Hauptmenue", "Hauptmenue",
                  "HM_EinzelSpielerKnopfZurueckText", mpVerbindungZurueckZumMenue,
                  &CSpielErgebnisAnzeiger::wennKnopfZurueckZumMenue);
}

// Unsubscribes before destroying the handler; the other way round the button's event would keep a
// dangling pointer. A button that was not made is skipped, and both pointers are null afterwards.
void CSpielErgebnisAnzeiger::entferneKnopf(CKnopf *& knopf, std::unique_ptr<TBehandler> & behandler)
{
  if (knopf == nullptr)
    return;
  knopf->getEreignisAenderungSchaltZustand().abmelden(behandler.get());
  behandler.reset();
  entferne(knopf);
  knopf = nullptr;
}

// Acts when the switch state is reported as false and ignores the report of true, so one press is
// not handled twice; the other two handlers do the same.
void CSpielErgebnisAnzeiger::wennKnopfWeiterSpielen(bool zustand)
{
  if (zustand)
    return;
  setSichtbar(false);
  // The earlier speed is restored but raised to at least 1: a stored 3 stays 3, while a stored 0
  // becomes 1, so the game does not resume at speed zero.
  if (existiertSpielZustand())
    getSpielZustand().setSpielGeschwindigkeit(std::max(1, mSpielGeschwindigkeitDavor));
  // Overwrites a chooser that speicherErgebnis may have stored, since the player stays in this
  // game.
  CPavrinManager::setStarteZumSzenarioDurch("Nein");
}

void CSpielErgebnisAnzeiger::wennKnopfZurueckZumMenue(bool zustand)
{
  if (zustand)
    return;
  CPavrinManager::setZurueckZumMenue(true);
  // This line is the difference from wennKnopfNaechstesSzenarion: the chooser stored with the
  // result is overwritten here and kept there.
  CPavrinManager::setStarteZumSzenarioDurch("Nein");
}

void CSpielErgebnisAnzeiger::wennKnopfNaechstesSzenarion(bool zustand)
{
  if (zustand)
    return;
  // The chooser to open stays as the result recording set it.
  CPavrinManager::setZurueckZumMenue(true);
}

// On the medal page the result is recorded before the page is rebuilt. The constructor builds the
// same page without recording anything.
void CSpielErgebnisAnzeiger::aktualisiere()
{
  if (mRangliste)
    aktualisiereMultiplayer();
  else
  {
    speicherErgebnis();
    erstelleScreenNachErfuellterSiegbedingung();
  }
}

void CSpielErgebnisAnzeiger::zeigeBeschreibung(const char * schluessel)
{
  const std::wstring text = CUText(schluessel).getText();
  // The first call creates the field and later calls replace its text, so rebuilding the page does
  // not stack up fields.
  if (mpBeschreibung == nullptr)
    erstelleTextAnzeigeObjekt(&mpBeschreibung, "HM_Spielergebnis_Textblock", text, 16, kErgebnisSchwarz,
                              mcAnzahlZeilenSpielErgebnisBeschreibung);
  else
    mpBeschreibung->setText(text);
}

// ---- medal page

bool CSpielErgebnisAnzeiger::istJetztErfuellt(const char * kategorie)
{
  if (!existiertSpielEndeBedingungen() || !existiertLokalerSpieler())
    return false;
  // The conditions name the player who meets them. It counts only if that is the local player,
  // compared by address, so another player's success gives no medal here.
  const ISpieler * erfuellt = getSpielEndeBedingungen().sindSiegbedingungenErfuellt(kategorie);
  return erfuellt != nullptr && erfuellt == static_cast<const ISpieler *>(&getLokalerSpieler());
}

// Expects 0 for gold or 1 for silver; any other number is answered as bronze. Without end
// conditions nothing counts as met before.
bool CSpielErgebnisAnzeiger::warSchonErfuellt(int medaille)
{
  if (!existiertSpielEndeBedingungen())
    return false;
  CSpielEndeBedingungen & b = getSpielEndeBedingungen();
  return medaille == 0 ? b.warGoldSchonMalerfuellt()
                       : medaille == 1 ? b.warSilberSchonMalerfuellt() : b.warBronzeSchonMalerfuellt();
}

// A medal met earlier still counts when its conditions no longer hold at this moment.
bool CSpielErgebnisAnzeiger::istMedailleErreicht(int medaille)
{
  return warSchonErfuellt(medaille) || istJetztErfuellt(kErgebnisKategorien[medaille]);
}

// Picks cup, text and continue button by a ladder tested from gold downwards, then redraws the
// grid of conditions. The first three steps want a medal that is met now and was not met before,
// and the higher ones also want the lower medals reached. If gold and bronze are newly met but
// silver is not, the gold and silver steps fail and the bronze cup is shown.
void CSpielErgebnisAnzeiger::erstelleScreenNachErfuellterSiegbedingung()
{
  mpKnopfWeiterSpielen->setSichtbar(true);
  mSollNichtMehrAngezeigtWerden = false;
  // The old cup is set aside rather than recycled, because the display goes on using it until the
  // new one is in place.
  IGrafikObjekt * alt = mpGesamtPokalGrafik;
  mpGesamtPokalGrafik = nullptr;

  const bool bronze = istMedailleErreicht(2);
  std::string pokal;
  const char * beschreibung = nullptr;
  if (bronze && istMedailleErreicht(1) && !warSchonErfuellt(0) && istJetztErfuellt("Gold"))
  {
    // Gold is the top of the ladder, so the flag is set; the continue button stays visible.
    mSollNichtMehrAngezeigtWerden = true;
    pokal = kErgebnisPokale[0];
    beschreibung = "SpielEndeBeschreibungGold";
  }
  else if (bronze && !warSchonErfuellt(1) && istJetztErfuellt("Silber"))
  {
    // With gold out of reach there is nothing left to play for, so continuing is not offered.
    if (getSpielEndeBedingungen().nichtMehrErreichbar("Gold"))
      mpKnopfWeiterSpielen->setSichtbar(false);
    pokal = kErgebnisPokale[1];
    beschreibung = "SpielEndeBeschreibungSilber";
  }
  else if (!warSchonErfuellt(2) && istJetztErfuellt("Bronze"))
  {
    // Asking about silver is enough: the ladder gives no gold cup unless silver is reached too.
    if (getSpielEndeBedingungen().nichtMehrErreichbar("Silber"))
      mpKnopfWeiterSpielen->setSichtbar(false);
    pokal = kErgebnisPokale[2];
    beschreibung = "SpielEndeBeschreibungBronze";
  }
  else if (mErfuellungsGrad == "Bronze" || mErfuellungsGrad == "Silber" || mErfuellungsGrad == "Gold")
  {
    // Nothing is newly met, but a medal is on record: its cup is shown again, with the text for no
    // further medals and without the continue button.
    mpKnopfWeiterSpielen->setSichtbar(false);
    mSollNichtMehrAngezeigtWerden = true;
    // The file layer finds the lower-case cup under the recorded, capitalised name.
    pokal = "%Startmenue%szenarien/szenario_pokal_" + mErfuellungsGrad + ".png";
    beschreibung = "SpielEndeBeschreibungKeineWeiteren";
  }
  else
  {
    // Neither a new medal nor a recorded one: the scenario counts as not achieved.
    mpKnopfWeiterSpielen->setSichtbar(false);
    pokal = "%Startmenue%szenarien/szenario_pokal_nicht.png";
    beschreibung = "SpielEndeBeschreibungNichtGeschafft";
  }
  erstelleGrafikObjekt(&mpGesamtPokalGrafik, pokal);
  zeigeBeschreibung(beschreibung);
  if (mpGesamtPokal == nullptr)
    erstelleGrafikAnzeigeObjekt(&mpGesamtPokal, "HM_Spielergebnis_Gesamtpokal", mpGesamtPokalGrafik, nullptr);
  else
    mpGesamtPokal->setHintergrundGrafik(mpGesamtPokalGrafik);
  // The display held the old cup until now; it is handed back once nothing shows it.
  gibFrei(alt);

  // Starts as null pointers, so without end conditions the loops below still run and merely empty
  // the grid.
  CSiegBedingungen * saetze[mcMedaillen] = {};
  if (existiertSpielEndeBedingungen())
    for (int m = 0; m < mcMedaillen; ++m)
      saetze[m] = getSpielEndeBedingungen().getSiegBedingungen(kErgebnisKategorien[m]);
  for (int z = 0; z < mcZeilen; ++z)
  {
    // The row is cleared before it is refilled, so cells from the previous build are neither
    // doubled nor left behind.
    leereZeile(z);
    for (int m = 0; m < mcMedaillen; ++m)
    {
      // A medal may have no condition set, or no condition for this row; the cell then stays
      // empty.
      ASiegBedingung * bedingung = saetze[m] != nullptr ? saetze[m]->getNtSiegBedingung(z) : nullptr;
      if (bedingung == nullptr)
        continue;
      // One cell number completes both layout keys, which keeps a condition's text and its check
      // box together.
      const std::string n = std::to_string(getZellenNummer(z, m));
      erstelleTextAnzeigeObjekt(&mpSiegbedingungText[z][m], "HM_Spielergebnis_Siegbedingungtext" + n,
                                bedingung->getSiegBedingungBeschreibung(), 16, kErgebnisSchwarz, 2);
      // Green if the local player meets the condition now or the medal was met before. A value
      // that has dropped since therefore does not turn an earned medal's boxes red.
      const bool gruen = (existiertLokalerSpieler() && bedingung->istErfuellt(&getLokalerSpieler())) ||
                         warSchonErfuellt(m);
      erstelleGrafikObjekt(&mpCheckboxGrafik[z][m], gruen ? "%Startmenue%spielergebnis/checkbox_gruen.png"
                                                          : "%Startmenue%spielergebnis/checkbox_rot.png");
      erstelleGrafikAnzeigeObjekt(&mpCheckbox[z][m], "HM_Spielergebnis_Checkbox" + n, mpCheckboxGrafik[z][m], nullptr);
    }
  }
}

void CSpielErgebnisAnzeiger::leereZeile(int zeile)
{
  // Text pointers are nulled after removal and gibFrei nulls the other two, so an empty cell can
  // be cleared again without harm.
  for (int m = 0; m < mcMedaillen; ++m)
  {
    if (mpSiegbedingungText[zeile][m] != nullptr)
      entferne(mpSiegbedingungText[zeile][m]);
    mpSiegbedingungText[zeile][m] = nullptr;
    gibFrei(mpCheckbox[zeile][m], mpCheckboxGrafik[zeile][m]);
  }
}

void CSpielErgebnisAnzeiger::speicherErgebnis()
{
  // The result lists ask about medals by name; the lambda turns the name into the medal number and
  // answers false for a name not in the table.
  const std::string erreicht = CSzenarioErgebnisListen::erreichteMedaille([this](const std::string & kategorie) {
    for (int m = 0; m < mcMedaillen; ++m)
      if (kategorie == kErgebnisKategorien[m])
        return istMedailleErreicht(m);
    return false;
  });
  const std::string wahl =
    CSzenarioErgebnisListen::speicherErgebnis(getSzenario().getDateiName(), erreicht, mErfuellungsGrad);
  // An empty answer leaves the chooser setting as it was.
  if (!wahl.empty())
    CPavrinManager::setStarteZumSzenarioDurch(wahl);
}

// ---- ranking page

void CSpielErgebnisAnzeiger::erstelleMultiPlayerErgebins()
{
  // Builds the ranking page with empty fields first; names, figures and the winner are filled in
  // by the update at the end, which later refreshes reuse.
  erstelleGrafikObjekt(&mpMultiOverlayGrafik, "%Startmenue%spielergebnis/freiesspiel_overlay.png");
  erstelleGrafikAnzeigeObjekt(&mpMultiOverlay, "HM_Spielergebnis_Multi_Overlay", mpMultiOverlayGrafik, nullptr);
  erstelleGrafikObjekt(&mpMultiGewinnerOverlayGrafik, "%Startmenue%spielergebnis/gewinner_overlay.png");
  erstelleGrafikAnzeigeObjekt(&mpMultiGewinnerOverlay, "HM_Spielergebnis_Multi_GewinnerOverlay",
                              mpMultiGewinnerOverlayGrafik, nullptr);
  erstelleGrafikObjekt(&mpMultiPokalGrafik, kErgebnisPokale[0]);
  erstelleGrafikAnzeigeObjekt(&mpMultiPokal, "HM_Spielergebnis_Multi_Pokal", mpMultiPokalGrafik, nullptr);

  // A tie names every tied player, up to four names of up to 32 letters each: the line wraps under
  // the cup, with room for four lines, in smaller type where it needs more (the text field shrinks a
  // wrapped text until all its lines fit), instead of running past the panel. Black, as the other
  // texts on the panel: white does not stand out from its light ground.
  erstelleTextAnzeigeObjekt(&mpGewinnerText, "HM_Spielergebnis_Multi_GewinnerText", L"", 1 | 16, kErgebnisSchwarz, 4);
  erstelleTextAnzeigeObjekt(&mpSpielerplatz, "HM_Spielergebnis_Multi_Spielerplatz", L"", 1, kErgebnisSchwarz, 1);
  erstelleTextAnzeigeObjekt(&mpBeschreibung, "HM_Spielergebnis_Textblock", L"", 16, kErgebnisSchwarz,
                            mcAnzahlZeilenSpielErgebnisBeschreibung);
  for (int r = 0; r < mcSpielerZeilen; ++r)
  {
    // Player numbers start at 1 and rows at 0, so row 0 belongs to player 1. A number without a
    // player gets no fields, and the update recognises that by the missing name field.
    ISpieler * spieler = ASpieler::getSpielerMitDerNummer(r + 1);
    if (spieler == nullptr)
      continue;
    const std::string n = std::to_string(r);
    erstelleTextAnzeigeObjekt(&mpSpielerName[r], "HM_Spielergebnis_Multi_Spieler" + n, L"", 0, kErgebnisWeiss, 1);
    erstelleTextAnzeigeObjekt(&mpSpielerBilanz[r], "HM_Spielergebnis_Multi_Bilanz" + n, L"", 2, kErgebnisWeiss, 1);
    erstelleTextAnzeigeObjekt(&mpSpielerUrlauber[r], "HM_Spielergebnis_Multi_Urlauber" + n, L"", 2, kErgebnisWeiss, 1);
    erstelleTextAnzeigeObjekt(&mpSpielerPunkte[r], "HM_Spielergebnis_Multi_Punkte" + n, L"", 2, kErgebnisWeiss, 1);
    const std::uint32_t farbe = spieler->getFarbe();
    // Replaces the white given at creation with the player's own colour across the whole row.
    for (CTextFeld * feld : {mpSpielerName[r], mpSpielerBilanz[r], mpSpielerUrlauber[r], mpSpielerPunkte[r]})
      feld->setTextFarbe(farbe);
  }
  erstelleTextAnzeigeObjekt(&mpMaxDauer, "HM_Spielergebnis_Multi_MaxDauer", L"", 1, kErgebnisWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpBilanzZiel, "HM_Spielergebnis_Multi_BilanzZiel", L"", 1, kErgebnisWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpUrlauberZiel, "HM_Spielergebnis_Multi_UrlauberZiel", L"", 1, kErgebnisWeiss, 1);

  // The goals: the first four bronze conditions, by kind; a later one of a kind wins.
  CSiegBedingungen * bronze =
    existiertSpielEndeBedingungen() ? getSpielEndeBedingungen().getSiegBedingungen("Bronze") : nullptr;
  for (int i = 0; bronze != nullptr && i < 4; ++i)
  {
    ASiegBedingung * bedingung = bronze->getNtSiegBedingung(i);
    if (bedingung == nullptr)
      continue;
    const std::string art = bedingung->getName();
    // Both time conditions share one field. A condition of another kind is not shown, yet it still
    // uses up one of the four places looked at.
    CTextFeld * ziel = art == "Urlauber"                             ? mpUrlauberZiel
                       : art == "Spielzeit" || art == "Hoechstzeit" ? mpMaxDauer
                       : art == "Bilanzsumme"                        ? mpBilanzZiel
                                                                     : nullptr;
    if (ziel != nullptr)
      ziel->setText(bedingung->getSiegBedingungBeschreibung());
  }

  erstelleTextAnzeigeObjekt(&mpPunkteUeberschrift, "HM_Spielergebnis_Multi_PunkteUeberschrift",
                            CUText("Punkte").getText(), 1, kErgebnisWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpSpielerUeberschrift, "HM_Spielergebnis_Multi_SpielerUeberschrift",
                            CUText("Spieler").getText(), 0, kErgebnisWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpBilanzUeberschrift, "HM_Spielergebnis_Multi_BilanzUeberschrift",
                            CUText("Bilanz").getText(), 0, kErgebnisWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpUrlauberUeberschrift, "HM_Spielergebnis_Multi_UrlauberUeberschrift",
                            CUText("Urlauber").getText(), 0, kErgebnisWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpSpielzielUeberschrift, "HM_Spielergebnis_Multi_SpielzielUeberschrift",
                            CUText("HM_Spielergebnis_Multi_SpielzielUeberschrift").getText(), 1, kErgebnisWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpGewinnerUeberschrift, "HM_Spielergebnis_Multi_GewinnerUeberschrift",
                            CUText("HM_Spielergebnis_Multi_GewinnerUeberschrift").getText(), 1, kErgebnisSchwarz, 1);
  // Has to come after the fields are made: the update writes to the winner and placing texts
  // without testing their pointers.
  aktualisiereMultiplayer();
}

// Finds the highest score in one pass, collecting everyone who has it. The end conditions must
// exist, which aktualisiereMultiplayer checks before calling.
std::wstring CSpielErgebnisAnzeiger::getGewinnerText()
{
  // The conditions' leader is the last of the tied players: naming him would hand one of them a
  // win the points do not give.
  CSpielEndeBedingungen & bedingungen = getSpielEndeBedingungen();
  std::vector<const ISpieler *> vorne;
  int beste = 0;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    // A seat closed from the start holds a placeholder, nobody who could win.
    if (spieler->istDummySpieler() && !CDummySpieler::hatVerlassen(*spieler))
      continue;
    const int punkte = bedingungen.getPunktZahl(spieler);
    // A higher score discards the names gathered so far: with 120, 150 and 150 points the first is
    // dropped and the other two remain. The empty test admits the first candidate even with a
    // negative score, which would not beat the starting 0.
    if (vorne.empty() || punkte > beste)
    {
      vorne.clear();
      beste = punkte;
    }
    if (punkte == beste)
      vorne.push_back(spieler);
  }
  if (vorne.size() == 1)
    return cp1252NachWide(vorne.front()->getNamen());
  // With a tie the heading goes before the first name and commas before the others, as in
  // "heading: A, B". If no player qualified, the text stays empty.
  std::wstring text;
  for (const ISpieler * spieler : vorne)
    text += (text.empty() ? CUText("Spielergebnis Unentschieden").getText() + L": " : std::wstring(L", ")) +
            cp1252NachWide(spieler->getNamen());
  return text;
}

void CSpielErgebnisAnzeiger::aktualisiereMultiplayer()
{
  // Without end conditions there are no scores, so the fields keep what they last showed.
  if (!existiertSpielEndeBedingungen())
    return;
  CSpielEndeBedingungen & bedingungen = getSpielEndeBedingungen();
  for (int r = 0; r < mcSpielerZeilen; ++r)
  {
    ISpieler * spieler = ASpieler::getSpielerMitDerNummer(r + 1);
    // A player who joined after the build has no row; one who left keeps the last values.
    if (spieler == nullptr || mpSpielerName[r] == nullptr)
      continue;
    // Names are the players' own words: shown as written, never looked up in the dictionary.
    mpSpielerName[r]->setText(cp1252NachWide(spieler->getNamen()));
    mpSpielerPunkte[r]->setText(Int2WString(bedingungen.getPunktZahl(spieler)));
    mpSpielerBilanz[r]->setText(Int2Geld(spieler->getAngestelltenStatistik().getBilanzSumme(mcBilanzZeitraumGesamt)));
    mpSpielerUrlauber[r]->setText(Int2WString(spieler->getUrlauberStatistik().getAktuellEingecheckteUrlauber()));
  }
  mpGewinnerText->setText(getGewinnerText());
  // Two looked-up phrases enclose the placing, joined by single spaces, so a translation has to
  // work with the number in the middle. Without a local player the line is left unchanged.
  if (existiertLokalerSpieler())
    mpSpielerplatz->setText(CUText("Sie haben den").getText() + L" " +
                            Int2WString(bedingungen.getPlazierung(&getLokalerSpieler())) + L" " +
                            CUText("Platz erreicht.").getText());
}
