/*
 * Builds the mission status window, which has one tab per cup and two forms chosen by scenario
 * type. The single-player form has a switch per cup and a box per condition; the multiplayer form
 * compares the local player's colour with the leader's. The constructor makes the pages and one of
 * the two forms, subscribes to changes of the victory conditions and fills the display once. After
 * that each event runs the same refresh, which reads the conditions afresh and writes the result
 * into the switches or the leader display. The destructor unsubscribes first, then takes down
 * switches, views and pictures.
 */
#include "agents/buildings/CSiegMenue.h"

#include "agents/buildings/CSiegUnterMenue.h"
#include "agents/buildings/CSiegUnterMenueMultiPlayer.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/players/ISpieler.h"

namespace
{
const std::string mcSiegFensterBilder = "%Ingamemenue%siegbedingungen/";
// Indexed by player number through getSpielerIkon, so the order of the colours matters.
const char * const mcSiegFensterIkonen[] = {
  "%Ingamemenue%allgemein/ikon_spieler_gelb.png", "%Ingamemenue%allgemein/ikon_spieler_rot.png",
  "%Ingamemenue%allgemein/ikon_spieler_gruen.png", "%Ingamemenue%allgemein/ikon_spieler_blau.png"};
// By cup index: gold, silver, bronze.
const char * const mcSiegFensterPokale[] = {"%Startmenue%szenarien/szenario_pokal_gold.png",
                                            "%Startmenue%szenarien/szenario_pokal_silber.png",
                                            "%Startmenue%szenarien/szenario_pokal_bronze.png"};

// How many boxes of a cup's own conditions the overview has: four rows, of which gold and silver give
// the last to the lower cup.
int siegFensterBedingungsZeilen(const std::string & kategorie) { return kategorie == "Bronze" ? 4 : 3; }

} // namespace

CSiegMenue::CSiegMenue()
  : AMenueMit3UnterMenues("%Ingamemenue%siegbedingungen/", "knopf_pokal_gold", "knopf_pokal_silber",
                          "knopf_pokal_bronze")
{
  // The keys serve as array indexes for switches, boxes and cup pictures, and tab n belongs to key
  // n - 1. The names are also part of layout names and picture files and select the condition set,
  // so they can't be changed here alone.
  mKategorien = {{0, "Gold"}, {1, "Silber"}, {2, "Bronze"}};
  const bool mehrspieler = istMehrspielerAnsicht();
  IUnterView ** seiten[] = {&mpUnterMenue1, &mpUnterMenue2, &mpUnterMenue3};
  for (int n = 1; n <= 3; ++n)
  {
    const CViewRechteck rechteck(ProzentToPixel(getRechteck("UnterMenue"), getBreite(), getHoehe()));
    // The cast gives both branches a common pointer type; without it the conditional would have
    // two unrelated page types and not compile.
    AUnterMenue * seite = mehrspieler
                            ? static_cast<AUnterMenue *>(new CSiegUnterMenueMultiPlayer(rechteck, mKategorien.at(n - 1)))
                            : new CSiegUnterMenue(rechteck, mKategorien.at(n - 1));
    *seiten[n - 1] = seite;
    fuegeZu(seite);
    // Only the third page, Bronze, starts visible, which has to match the tab selected after the
    // loop.
    seite->setSichtbar(n == 3);
  }
  selektiereSchalter(3);
  if (mehrspieler)
  {
    erstelleMultiAnzeiger();
    // erstelleMultiAnzeiger hangs up the gold cup first; this call swaps it for bronze, the cup of
    // the tab selected above.
    wennSeiteGezeigt(3);
  }
  else
  {
    erstellePokalAnzeiger();
    erstelleAnzeigeSchalter();
  }
  mpSiegBedingungenBehandler =
    std::make_unique<CEreignisBehandler0<CSiegMenue>>(this, &CSiegMenue::wennSiegBedingungenHabenSichGeandert);
  // Registration follows the creation of the displays because the refresh uses the cup switches
  // without a null check.
  anmeldenAnSiegBedingungenAendernSichsEreignis(mpSiegBedingungenBehandler.get());

  mpUeberschrift = new CTextFeld(CViewRechteck(ProzentToPixel(getRechteck("IM_Szenario_Ueberschrift"), getBreite(),
                                                              getHoehe())),
                                 0xFFFFFFFFu, 0);
  mpUeberschrift->setTextFormat(0x21);
  mpUeberschrift->setText(CUText("Missionsstatus").getText());
  fuegeZu(mpUeberschrift);
  // Events report only changes, so the first state has to be fetched by hand.
  wennSiegBedingungenHabenSichGeandert();
}

CSiegMenue::~CSiegMenue()
{
  // Unsubscribing comes first so that no refresh can reach switches that are already gone.
  abmeldenVonSiegBedingungenAendernSichsEreignis(mpSiegBedingungenBehandler.get());
  mpSiegBedingungenBehandler.reset();
  // Exactly the switches that construction made, whatever the sets hold by now.
  for (std::size_t k = 0; k < 3; ++k)
  {
    entferneSchalter(mpPokalSchalter[k], mpPokalSchalterBehandler[k]);
    for (std::size_t zeile = 0; zeile < 4; ++zeile)
      entferneSchalter(mpBedingungsSchalter[k][zeile], mpBedingungsSchalterBehandler[k][zeile]);
  }
  // Pictures go back to the graphics engine only while the manager still exists; otherwise the
  // pointers are just cleared.
  IGrafik * engine = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  auto gibZurueck = [engine](IGrafikObjekt *& bild)
  {
    if (engine != nullptr && bild != nullptr)
      engine->recycleGrafikObjekt(bild);
    bild = nullptr;
  };
  // The views let go of their pictures and are removed before any picture is recycled, so none
  // still refers to a returned one. The two colour views borrow from mpGrafikSpieler, which is why
  // pictures are returned through the arrays, once each, and not through the views.
  for (CHintergrundGrafikDekorierer ** anzeige : {&mpHintergrund, &mpSpielerFarbe, &mpFuehrenderSpielerFarbe, &mpPokal})
  {
    if (*anzeige == nullptr)
      continue;
    (*anzeige)->setHintergrundGrafik(nullptr);
    entferne(*anzeige);
    *anzeige = nullptr;
  }
  gibZurueck(mpGrafikHintergrund);
  for (IGrafikObjekt *& bild : mpGrafikSpieler)
    gibZurueck(bild);
  for (IGrafikObjekt *& bild : mpGrafikPokal)
    gibZurueck(bild);
  mKategorien.clear();
}

// Takes both pointers by reference so that the caller's array slots end up empty. Slots that never
// got a switch, such as rows without a condition, are skipped.
void CSiegMenue::entferneSchalter(CSchalter *& schalter, std::unique_ptr<TSchalterBehandler> & behandler)
{
  if (schalter == nullptr)
    return;
  // The handler must outlive its registration, so it is signed off before it is destroyed, and the
  // switch whose event it hangs on is removed last.
  schalter->getEreignisAenderungSchaltZustand().abmelden(behandler.get());
  behandler.reset();
  entferne(schalter);
  schalter = nullptr;
}

// Free play counts as multiplayer here. Without simulation parameters or a scenario the
// single-player form is used.
bool CSiegMenue::istMehrspielerAnsicht() const
{
  if (!existiertSimulationsParameter())
    return false;
  const CSzenarioBeschreibung * szenario = getSimulationsParameter().getSzenarioBeschreibung();
  return szenario != nullptr && (szenario->getSzenarioTyp() == "TypMultiPlayer" ||
                                 szenario->getSzenarioTyp() == "TypFreiesSpiel");
}

// Returns null when there are no end conditions at all, so callers check the result before using
// it.
CSiegBedingungen * CSiegMenue::getSatz(const std::string & kategorie) const
{
  return existiertSpielEndeBedingungen() ? getSpielEndeBedingungen().getSiegBedingungen(kategorie) : nullptr;
}

// Numbers outside 0 to 3 fall back to the first icon; -1 and 4 both give index 0.
IGrafikObjekt * CSiegMenue::getSpielerIkon(int nummer) const
{
  return nummer >= 0 && nummer < 4 ? mpGrafikSpieler[static_cast<std::size_t>(nummer)] : mpGrafikSpieler[0];
}

void CSiegMenue::erstellePokalAnzeiger()
{
  for (const auto & [k, kategorie] : mKategorien)
  {
    // The category name goes into the file name unchanged: Gold leads to ikon_pokal_Gold.png and
    // its _an and _high variants.
    const std::string bild = mcSiegFensterBilder + "ikon_pokal_" + kategorie;
    const auto i = static_cast<std::size_t>(k);
    mpPokalSchalter[i] = erstelleSiegSchalter(*this, "IM_Szenario_Pokal_" + kategorie, bild + ".png", bild + "_an.png",
                                              bild + "_high.png", &CSiegMenue::wennSchalterWurdeAngewaehlt,
                                              mpPokalSchalterBehandler[i]);
  }
}

// Makes the boxes once, from the conditions present at construction. The refresh only fills these
// boxes and adds none.
void CSiegMenue::erstelleAnzeigeSchalter()
{
  for (const auto & eintrag : mKategorien)
  {
    // A plain name rather than a structured binding, since the box maker below captures it.
    const std::string kategorie = eintrag.second;
    const auto i = static_cast<std::size_t>(eintrag.first);
    const CSiegBedingungen * satz = getSatz(kategorie);
    // Rows count from 0 but the layout names from 1, so row 0 of Gold is IM_Szenario_Sieg_Gold1
    // and the lower cup's box, row 3, is IM_Szenario_Sieg_Gold4.
    auto erstelleBox = [&](int zeile)
    {
      mpBedingungsSchalter[i][static_cast<std::size_t>(zeile)] = erstelleSiegSchalter(
        *this, "IM_Szenario_Sieg_" + kategorie + Int2String(zeile + 1), mcSiegFensterBilder + "checkbox_frei.png",
        mcSiegFensterBilder + "checkbox_gruen.png", mcSiegFensterBilder + "checkbox_rot.png",
        &CSiegMenue::wennSchalterWurdeAngewaehlt, mpBedingungsSchalterBehandler[i][static_cast<std::size_t>(zeile)]);
    };
    for (int zeile = 0; zeile < siegFensterBedingungsZeilen(kategorie); ++zeile)
      if (satz != nullptr && satz->getNtSiegBedingung(zeile) != nullptr)
        erstelleBox(zeile);
    // Gold and Silver get this box even if their own set is missing, so
    // aktualisiereGoldUndSilberAnzeiger can use it unchecked. For Bronze, row 3 is an ordinary
    // condition handled by the loop.
    if (kategorie != "Bronze")
      erstelleBox(3);
  }
}

// Each picture is loaded before the view that shows it, because the view is handed the picture
// pointer as it stands at that moment.
void CSiegMenue::erstelleMultiAnzeiger()
{
  erstelleGrafikObjekt(&mpGrafikHintergrund, mcSiegFensterBilder + "freiesspiel_backdrop_static.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "IM_Sieg_Multi_Static_Backdrop", mpGrafikHintergrund, this);
  erstelleTextAnzeigeObjekt(&mpFuehrenderSpielerText, "IM_Sieg_Multi_Static_SiegerText",
                            CUText("Fuehrender Spieler:").getText(), 0, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpSpielerFarbeText, "IM_Sieg_Multi_Static_SpielerText",
                            CUText("Ihre Spielerfarbe:").getText(), 0, 0xFFFFFFFFu, 1);
  for (std::size_t i = 0; i < 4; ++i)
    erstelleGrafikObjekt(&mpGrafikSpieler[i], mcSiegFensterIkonen[i]);
  const int lokal = existiertLokalerSpieler() ? getLokalerSpieler().getSpielerNummer() : 0;
  erstelleGrafikAnzeigeObjekt(&mpSpielerFarbe, "IM_Sieg_Multi_Static_SpielerFarbe", getSpielerIkon(lokal), this);
  erstelleGrafikAnzeigeObjekt(&mpFuehrenderSpielerFarbe, "IM_Sieg_Multi_Static_SiegerFarbe", mpGrafikSpieler[0], this);
  for (std::size_t k = 0; k < 3; ++k)
    erstelleGrafikObjekt(&mpGrafikPokal[k], mcSiegFensterPokale[k]);
  erstelleGrafikAnzeigeObjekt(&mpPokal, "IM_Sieg_Multi_Static_SiegerPokal", mpGrafikPokal[0], this);
}

// Tabs count from 1 and pictures from 0, so tab 3 shows index 2, bronze. In the single-player form
// mpPokal is null and nothing happens.
void CSiegMenue::wennSeiteGezeigt(int nummer)
{
  // The cup beside the comparison is the chosen tab's, whose targets the page shows.
  if (mpPokal != nullptr && nummer >= 1 && nummer <= 3)
    mpPokal->setHintergrundGrafik(mpGrafikPokal[static_cast<std::size_t>(nummer - 1)]);
}

void CSiegMenue::wennSiegBedingungenHabenSichGeandert()
{
  if (!existiertSpielEndeBedingungen())
    return;
  CSpielEndeBedingungen & bedingungen = getSpielEndeBedingungen();
  // The form is worked out again on each refresh, so the scenario type has to stay what it was at
  // construction.
  if (istMehrspielerAnsicht())
  {
    // Nobody leads while the best score is shared, as at the start when all stand at 0.
    ISpieler * fuehrender = bedingungen.getAlleinFuehrendenSpieler();
    if (mpFuehrenderSpielerFarbe != nullptr)
      mpFuehrenderSpielerFarbe->setHintergrundGrafik(fuehrender != nullptr ? getSpielerIkon(fuehrender->getSpielerNummer()) : nullptr);
    if (mpFuehrenderSpielerText != nullptr)
      mpFuehrenderSpielerText->setText(CUText(fuehrender != nullptr ? "Fuehrender Spieler:" : "Fuehrender Spieler: keiner").getText());
    return;
  }
  // Without a local player each condition counts as unmet, but highlighting still works since it
  // does not depend on the player.
  ISpieler * lokal = existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr;
  for (const auto & [k, kategorie] : mKategorien)
  {
    const auto i = static_cast<std::size_t>(k);
    const CSiegBedingungen * satz = getSatz(kategorie);
    int anzahl = 0;
    int erfuellt = 0;
    for (int zeile = 0; zeile < siegFensterBedingungsZeilen(kategorie); ++zeile)
    {
      ASiegBedingung * bedingung = satz != nullptr ? satz->getNtSiegBedingung(zeile) : nullptr;
      CSchalter * box = mpBedingungsSchalter[i][static_cast<std::size_t>(zeile)];
      // A condition without a box is left out of both counts, so it does not hold back the cup.
      if (bedingung == nullptr || box == nullptr)
        continue;
      ++anzahl;
      const bool erfuelltJetzt = lokal != nullptr && bedingung->istErfuellt(lokal);
      box->setSchaltZustand(erfuelltJetzt);
      erfuellt += erfuelltJetzt ? 1 : 0;
      if (bedingung->kannNichtMehrErfuelltWerden())
        box->setGeHighLighted(true);
    }
    // The lower cup counts as one more condition. Silver with two boxes of its own reaches a total
    // of 3 and lights its cup only if both are met and the lower cup's box is too.
    if (kategorie != "Bronze")
    {
      ++anzahl;
      erfuellt += aktualisiereGoldUndSilberAnzeiger(k) ? 1 : 0;
    }
    // For Bronze without any boxes both counts are 0, so its cup is switched on.
    if (erfuellt == anzahl)
      mpPokalSchalter[i]->setSchaltZustand(true);
    if (bedingungen.nichtMehrErreichbar(kategorie))
      mpPokalSchalter[i]->setGeHighLighted(true);
  }
}

// Updates the box in row 3 and returns whether the next lower cup is won, which the caller adds to
// its count. Bronze has no lower cup and returns false.
bool CSiegMenue::aktualisiereGoldUndSilberAnzeiger(int kategorie)
{
  const std::string & name = mKategorien.at(kategorie);
  if (name == "Bronze" || !existiertSpielEndeBedingungen())
    return false;
  const std::string niedrigere = name == "Gold" ? "Silber" : "Bronze";
  CSiegBedingungen * satz = getSatz(niedrigere);
  // A missing lower set counts as one without conditions.
  const int gesamt =
    (satz != nullptr ? static_cast<int>(satz->getAnzahlSiegBedingungen()) : 0) + (niedrigere != "Bronze" ? 1 : 0);
  const int erfuellt = satz != nullptr && existiertLokalerSpieler()
                         ? static_cast<int>(satz->getAnzahlErfuellteSiegBedingungen(&getLokalerSpieler()))
                         : 0;
  CSchalter * box = mpBedingungsSchalter[static_cast<std::size_t>(kategorie)][3];
  CSpielEndeBedingungen & bedingungen = getSpielEndeBedingungen();
  if (erfuellt == gesamt)
  {
    // Matching counts are not enough; the end conditions must also return a non-null result for
    // the lower cup before the box is switched on.
    if (bedingungen.sindSiegbedingungenErfuellt(niedrigere) == nullptr)
      return false;
    box->setSchaltZustand(true);
    return true;
  }
  // Reached only while the counts differ, so a box switched on above is not highlighted in the
  // same pass.
  if (bedingungen.nichtMehrErreichbar(niedrigere))
    box->setGeHighLighted(true);
  return false;
}

// Cup switches and boxes serve as displays: both makers pass this method as handler, and a click
// triggers nothing here.
void CSiegMenue::wennSchalterWurdeAngewaehlt(bool) {}
