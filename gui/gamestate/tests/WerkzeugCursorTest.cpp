// Tool cursors on a running game of the shipped data: where a cursor picture goes, the animated
// cursor's size limit, error text and tooltip, the building cursor's two tints, and which cursor the
// chooser makes for every tool mode.

#include "foundation/CHelfer.h"
#include "gui/drawing/CAnimierterCursor.h"
#include "gui/drawing/CAnimierterRechteck.h"
#include "gui/drawing/CStrassenBauVorschau.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/gamestate/CAbholzenCursor.h"
#include "gui/gamestate/CAbreissenCursor.h"
#include "gui/gamestate/CBaumCursor.h"
#include "gui/gamestate/CBeduerfnisHebenCursor.h"
#include "gui/gamestate/CBeduerfnisSenkenCursor.h"
#include "gui/gamestate/CCursorWaehler.h"
#include "gui/gamestate/CErdeCursor.h"
#include "gui/gamestate/CGebaeudeBauenCursor.h"
#include "gui/gamestate/CGebaeudeStillegenAufhebenCursor.h"
#include "gui/gamestate/CGebaeudeStillegenCursor.h"
#include "gui/gamestate/CGrasCursor.h"
#include "gui/gamestate/CLandHebenCursor.h"
#include "gui/gamestate/CLandSenkenCursor.h"
#include "gui/gamestate/CPalmeCursor.h"
#include "gui/gamestate/CPreisNiveauHebenCursor.h"
#include "gui/gamestate/CPreisNiveauSenkenCursor.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielMenueModusHorcher.h"
#include "gui/gamestate/CStrandCursor.h"
#include "gui/gamestate/CWeiterbauenCursor.h"
#include "gui/gamestate/CWerbungsCursor.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "graphics/CAnimation.h"
#include "graphics/CAnimationsTyp.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace
{
// Deriving from the engine's constants lets the tests compute their expected positions from the
// same values the cursors use, so these expectations follow a changed constant.
class CWcKonstanten : public KSpielAnsichtEngine
{
public:
  static float hoehe() { return mcCursorZeichenHoehe; }
  static float verschiebung() { return mcVerhaeltnisKameraVerschiebungZuHoehe; }
  static float stufe() { return mcRealeHoehenStufe; }
};

// Each test gets its own running game and a listener that collects every tooltip in order. The
// area under the cursor is set through flaeche, a following malen evaluates it, and the test then
// reads the cursor's state, the static error text and the collected tooltips.
class WerkzeugCursorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the game
    // without asking again whether it started.
    ASSERT_TRUE(s.spiel.gestartet);
    ASpielAnsichtsObjekt::vergissRenderZustaende();
    CAudioMeldungsGenerator::anmeldenAnMeldungAufToolTipAusgeben(&mTooltip);
    // The error text is static and outlives a test; it is emptied at both ends so that no test
    // sees the refusal of another.
    ASimulationsBefehl::mFehlerMeldung.clear();
  }
  void TearDown() override
  {
    // The listener is a member of this fixture, so it has to be taken off before the fixture is
    // destroyed.
    CAudioMeldungsGenerator::abmeldenVonMeldungAufToolTipAusgeben(&mTooltip);
    // The flags are global. Switching them off here also covers a test that a failed ASSERT ended
    // early, since TearDown still runs then.
    CHelfer::schalteGlobalesFlagAus("CursorAusblenden");
    CHelfer::schalteGlobalesFlagAus("Editieren");
    ASimulationsBefehl::mFehlerMeldung.clear();
  }
  // The view hands out its cursor as const, hence the cast. Setting the area draws nothing: a tool
  // cursor picks it up with its next malen.
  void flaeche(const CBauFlaeche & f) { const_cast<CSpielAnsichtsCursor *>(s.ansicht().getCursor())->setzeBauFlaeche(f); }
  // The two numbers are the area's extents in fields, so 24 and 25 make 600 fields; without them
  // the area is the single field k.
  void flaeche(const CKoordinate & k, int no = 1, int so = 1) { flaeche(CBauFlaeche(&s.map(), k, no, so)); }
  // Walks the engine's list of drawers and returns the first whose dynamic type is T or derived
  // from it, or nullptr if there is none. The list keeps ownership, so the result must not be
  // deleted.
  template <class T>
  T * objekt() const
  {
    for (const auto & z : s.spiel.ansicht->getEngine()->getZeichnerListe())
      if (auto * gesucht = dynamic_cast<T *>(z.get()))
        return gesucht;
    return nullptr;
  }
  // Yields the name of the cursor's animation type, which is the path of its text file. Null and a
  // drawer that is no animated cursor both fail the cast and give an empty string.
  static std::string dateiVon(const IGrafikKnotenZeichner * objekt)
  {
    const auto * cursor = dynamic_cast<const CAnimierterCursor *>(objekt);
    return cursor != nullptr ? cursor->getAnimationsObjekt()->getAnimation()->getAnimationsTyp().getName() : "";
  }

  // The order of these members matters: the listener's lambda writes into tooltips, so the list is
  // declared before it and destroyed after it, and the game outlives both.
  CSaSpiel s;
  std::vector<std::string> tooltips;
  CSzTestVerbindung1<const std::string &> mTooltip{[this](const std::string & t) { tooltips.push_back(t); }};
};

// The picture hangs a fixed height above the ground and is moved in y by that height times the
// camera's ratio, so both parts have to change together.
TEST_F(WerkzeugCursorTest, BildLiegtUeberSeinemFeldZurKameraHinVerschoben)
{
  CMapIterator it(&s.map(), CKoordinate(12, 7));
  const CFloatVektor3D p = ACursorObjekt::berechnePosition(it);
  const float c = CWcKonstanten::hoehe();
  // A field measures 75 units: column 12 gives x = 900, and row 7 gives y = 525 before the shift
  // is added.
  EXPECT_FLOAT_EQ(p.getX(), 12 * 75.0f);
  EXPECT_FLOAT_EQ(p.getY(), 7 * 75.0f + c * CWcKonstanten::verschiebung());
  EXPECT_FLOAT_EQ(p.getZ(), it.getHoehe() * CWcKonstanten::stufe() + c);
  // The expectations above use the constant itself and would hold for any value; this line alone
  // pins the height to 750.
  EXPECT_FLOAT_EQ(c, 750.0f);
}

TEST_F(WerkzeugCursorTest, AnimierterCursorGrenzeFehlertextUndTooltip)
{
  CAbreissenCursor cursor;
  EXPECT_EQ(dateiVon(&cursor), "global/grafik/cursor/abreissen.txt");
  // A new cursor remembers field (0,0). The chooser's test relies on this start value to tell a
  // fresh object from a used one.
  EXPECT_EQ(cursor.getLetzteKoordinate(), CKoordinate(0, 0));
  // 600 fields and more draw nothing; below, one picture per field.
  flaeche(CKoordinate(10, 10), 24, 25);
  cursor.malen();
  EXPECT_EQ(cursor.getAnzahlGezeigt(), 0);
  // 24 by 24 is 576, the largest square area below the limit, while the 24 by 25 before it reaches
  // 600 exactly and is already refused.
  flaeche(CKoordinate(10, 10), 24, 24);
  cursor.malen();
  EXPECT_EQ(cursor.getAnzahlGezeigt(), 576);

  // Staying on a field keeps the check's text, handed on every frame; moving clears it once.
  ASimulationsBefehl::mFehlerMeldung = "Hier nicht";
  // The draws above have already moved the cursor's memory to (10,10), so the next two count as
  // staying there; their own tooltips are dropped first.
  tooltips.clear();
  cursor.malen();
  cursor.malen();
  EXPECT_EQ(tooltips, (std::vector<std::string>{"Hier nicht", "Hier nicht"}));
  flaeche(CKoordinate(20, 21));
  cursor.malen();
  EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "");
  EXPECT_EQ(cursor.getLetzteKoordinate(), CKoordinate(20, 21));
  // Set anew after the move: the next draw is on the remembered field (20,21) again, so the text
  // has to survive it.
  ASimulationsBefehl::mFehlerMeldung = "Zu teuer";
  cursor.malen();
  EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "Zu teuer");

  // Hidden: no picture, the tooltip goes on.
  CHelfer::schalteGlobalesFlagEin("CursorAusblenden");
  tooltips.clear();
  cursor.malen();
  // The area is still one field, which would give a count of 1 if the flag did not suppress the
  // picture.
  EXPECT_EQ(cursor.getAnzahlGezeigt(), 0);
  EXPECT_EQ(tooltips, (std::vector<std::string>{"Zu teuer"}));
}

TEST_F(WerkzeugCursorTest, GebaeudeCursorWeissWoGebautWerdenKannSonstRot)
{
  // The cheapest type the local player may build.
  const CGebaeudeTyp * billigster = nullptr;
  // The lowest price makes it least likely that money decides the check. Of equal prices the first
  // in the list stays, as the comparison is strict.
  for (const CGebaeudeTyp * t : AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototypListe())
    if (s.lokal().darfGebaeudeBauen(*t) && (billigster == nullptr || t->getBauPreis() < billigster->getBauPreis()))
      billigster = t;
  ASSERT_NE(billigster, nullptr);
  const CGebaeudeTyp & typ = *billigster;
  // Editing skips the catchment rule, so a free field beside a footpath is enough: columns of path.
  CHelfer::schalteGlobalesFlagEin("Editieren");
  // The paths run in columns 8, 14, 20 and so on up to 62, leaving five free columns between
  // neighbours. The loop bounds are fixed, so fields outside the map are skipped.
  for (int x = 8; x < 64; x += 6)
    for (int y = 2; y < 70; ++y)
      if (s.map().istFeldKoordinateTeilDerMap(CKoordinate(x, y)))
        CMapIterator(&s.map(), CKoordinate(x, y)).getFeldNichtConst().getStrasse().addStrasse(KStrassen::mcSA_Fussweg, 5);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CGebaeudeBauenCursor cursor(typ);

  // Without a selected builder there is nothing to check: red, and no command leaves a text.
  flaeche(CBauFlaeche(&s.map(), CKoordinate(30, 36), typ));
  // A marker text: had a check run during this draw, its result could have replaced it.
  ASimulationsBefehl::mFehlerMeldung = "vorher";
  cursor.malen();
  EXPECT_EQ(cursor.getFarbe(), CGebaeudeBauenCursor::mcFarbeUnmoeglich);
  EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "vorher");

  // Opening the builder's menu is what selects him, and the cursor checks its place for the
  // selected builder.
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  ASSERT_EQ(s.zustand().getSelektierterAngestellter(), &bauarbeiter);
  CKoordinate geht(-1, -1);
  CKoordinate gehtNicht(-1, -1);
  // A column of -1 means not found yet. The outer loop stops once both kinds are found, but the
  // inner one always finishes its column, so a later field replaces an earlier one of its kind.
  for (int x = 2; x < 70 && (geht.getSpalte() < 0 || gehtNicht.getSpalte() < 0); ++x)
    for (int y = 2; y < 70; ++y)
    {
      // The command is only asked whether it could run and is never sent, so the scan builds
      // nothing. A refusal leaves its reason in the static error text, which may still stand there
      // when the scan ends.
      CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, CKoordinate(x, y), typ);
      (befehl.istAusfuehrbar() ? geht : gehtNicht) = CKoordinate(x, y);
    }
  ASSERT_GE(geht.getSpalte(), 0) << ASimulationsBefehl::mFehlerMeldung;
  ASSERT_GE(gehtNicht.getSpalte(), 0);
  flaeche(CBauFlaeche(&s.map(), geht, typ));
  // Emptied so that the count of two below proves one tooltip for each of the two draws.
  tooltips.clear();
  cursor.malen();
  // The colours are ARGB: alpha 0x80 is about half transparent white, and the red below is
  // slightly more opaque with 0x90.
  EXPECT_EQ(cursor.getFarbe(), 0x80FFFFFFu);
  flaeche(CBauFlaeche(&s.map(), gehtNicht, typ));
  cursor.malen();
  EXPECT_EQ(cursor.getFarbe(), 0x90FF0000u);
  ASSERT_EQ(tooltips.size(), 2u);
  // The scan may have left a refusal behind, so an empty tooltip shows that the draw replaced it
  // with the result of its own check.
  EXPECT_TRUE(tooltips.front().empty()) << tooltips.front();
  EXPECT_FALSE(tooltips.back().empty());
  EXPECT_EQ(tooltips.back(), ASimulationsBefehl::mFehlerMeldung);
  // Back where it can be built, the refusal of the field before is gone with the red.
  flaeche(CBauFlaeche(&s.map(), geht, typ));
  cursor.malen();
  EXPECT_EQ(cursor.getFarbe(), 0x80FFFFFFu);
  EXPECT_EQ(tooltips.back(), "") << "a white preview under the refusal of another place";
}

// An information office that could be built where it would overlap another player's catchment
// warns at the cursor with the fields it would darken and the surcharge per day it would then pay;
// placed there, it pays exactly that. Elsewhere the cursor shows the check's text as before.
TEST_F(WerkzeugCursorTest, InformationInEinenKonfliktWarntMitAufschlagProTag)
{
  const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("FeriantenInformation");
  ISpieler * anderer = ASpieler::erstelle<CDummySpieler>(); // the list of all players owns it
  CMap::TVeraenderungsListe veraenderungen;
  const CKoordinate fremd(50, 30);
  // The foreign building is placed directly rather than by a builder's command, and its catchment
  // is what the local player's office can run into.
  ASSERT_NE(CGebaeudePlatzierung::platziere("Test", &typ, &fremd, true, anderer, veraenderungen), nullptr);
  // Editing skips the catchment rule; the office needs a path beside it.
  CHelfer::schalteGlobalesFlagEin("Editieren");
  for (int x = 8; x < 64; x += 6)
    for (int y = 2; y < 70; ++y)
      if (s.map().istFeldKoordinateTeilDerMap(CKoordinate(x, y)))
        CMapIterator(&s.map(), CKoordinate(x, y)).getFeldNichtConst().getStrasse().addStrasse(KStrassen::mcSA_Fussweg, 5);
  // Plenty of money, so that the price does not decide which fields the scan accepts.
  s.lokal().getKonto().setStartGeld(1000000);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  CGebaeudeBauenCursor cursor(typ);
  CKoordinate imKonflikt(-1, -1);
  CKoordinate ohne(-1, -1);
  // Sorts only fields the command accepts: those whose preview counts at least one conflict go to
  // imKonflikt, the others to ohne. Both have to be buildable, or the tooltip would carry a
  // refusal instead.
  for (int x = 2; x < 70 && (imKonflikt.getSpalte() < 0 || ohne.getSpalte() < 0); ++x)
    for (int y = 2; y < 70; ++y)
    {
      const CKoordinate feld(x, y);
      if (!CSimulationsBefehlBauarbeiterBautHaus(bauarbeiter, feld, typ).istAusfuehrbar())
        continue;
      (CKonflikt::getVorschau(s.lokal(), feld).anzahl > 0 ? imKonflikt : ohne) = feld;
    }
  ASSERT_GE(imKonflikt.getSpalte(), 0);
  ASSERT_GE(ohne.getSpalte(), 0);

  flaeche(CBauFlaeche(&s.map(), ohne, typ));
  tooltips.clear();
  cursor.malen();
  ASSERT_EQ(tooltips.size(), 1u);
  EXPECT_EQ(tooltips.back().find("Konflikt"), std::string::npos) << tooltips.back();

  flaeche(CBauFlaeche(&s.map(), imKonflikt, typ));
  cursor.malen();
  // A conflict warns but does not forbid, so the preview keeps the colour of a possible place.
  EXPECT_EQ(cursor.getFarbe(), CGebaeudeBauenCursor::mcFarbeMoeglich);
  ASSERT_EQ(tooltips.size(), 2u);
  // The preview is asked again for the same field, and its number of fields must appear in the
  // text, as "12 Felder" would for twelve.
  const CKonflikt::SVorschau vorschau = CKonflikt::getVorschau(s.lokal(), imKonflikt);
  EXPECT_NE(tooltips.back().find(std::to_string(vorschau.felder.size()) + " Felder"), std::string::npos)
    << tooltips.back();

  // From here the forecast is tested against the real thing: the last tooltip was written before
  // the office stood, and the surcharge is read from the placed building once its conflict has
  // been created.
  IGebaeude * neu = CGebaeudePlatzierung::platziere("Test", &typ, &imKonflikt, true, &s.lokal(), veraenderungen);
  ASSERT_NE(neu, nullptr);
  CKonflikt::erstelleEventuellKonflikt(*neu);
  const int aufschlag = neu->getKonfliktAufschlagProTag();
  // Without a real surcharge the comparison below would prove nothing about a conflict.
  EXPECT_GT(aufschlag, 0);
  // Int2Geld returns wide text while the tooltips are narrow, hence the conversion before the
  // search.
  EXPECT_NE(tooltips.back().find(CHelfer::wstring2string(Int2Geld(aufschlag)) + " pro Tag"), std::string::npos)
    << tooltips.back();
  // Conflicts are kept statically, not in the fixture, so they are removed while the game and its
  // buildings still exist.
  CKonflikt::loescheAlleKonflikte();
}

TEST_F(WerkzeugCursorTest, WaehlerMachtDenCursorJedesModus)
{
  // One row per tool mode: klasse is the exact class expected, datei the bare name of the
  // animation file without folder and ending. An empty datei means that no file is compared.
  struct SFall
  {
    TSpielansichtsModus modus;
    std::type_index klasse;
    const char * datei;
  };
  // No object can have the type void, so it can stand for modes that must have no cursor.
  const std::type_index keiner = typeid(void);
  const std::type_index animiert = typeid(CAnimierterCursor);
  const std::vector<SFall> faelle{
    {SAM_KeinModus, keiner, ""},
    {SAM_LandSenken, typeid(CLandSenkenCursor), "landsenken"},
    {SAM_LandHeben, typeid(CLandHebenCursor), "landheben"},
    {SAM_StrasseBauen, typeid(CStrassenBauVorschau), ""},
    {SAM_FusswegBauen, typeid(CStrassenBauVorschau), ""},
    {SAM_KartenStrasseBauen, typeid(CStrassenBauVorschau), ""},
    {SAM_Abreissen, typeid(CAbreissenCursor), "abreissen"},
    {SAM_GebaeudeBauen, typeid(CGebaeudeBauenCursor), ""},
    {SAM_Info, keiner, ""},
    {SAM_Sabotieren, typeid(CAbreissenCursor), "abreissen"},
    {SAM_GebaeudeWeiterBauen, typeid(CWeiterbauenCursor), "weiterbauen"},
    {SAM_GebaeudeStillegen, typeid(CGebaeudeStillegenCursor), "GebaeudeStillegen"},
    {SAM_GebaeudeStillegenAufheben, typeid(CGebaeudeStillegenAufhebenCursor), "GebaeudeStillegenAufheben"},
    {SAM_PreisNiveauHeben, typeid(CPreisNiveauHebenCursor), "PreisNiveauHeben"},
    {SAM_PreisNiveauSenken, typeid(CPreisNiveauSenkenCursor), "PreisNiveauSenken"},
    {SAM_WerbungAllgemein, typeid(CWerbungsCursor), "werbung_allgemein"},
    {SAM_WerbungFamilie, typeid(CWerbungsCursor), "werbung_familie"},
    {SAM_WerbungFitness, typeid(CWerbungsCursor), "werbung_fitness"},
    {SAM_WerbungKultur, typeid(CWerbungsCursor), "werbung_kultur"},
    {SAM_WerbungSzene, typeid(CWerbungsCursor), "werbung_szene"},
    {SAM_HungerErhoehen, typeid(CBeduerfnisHebenCursor), "beduerfnisheben_hunger"},
    {SAM_SportErhoehen, typeid(CBeduerfnisHebenCursor), "beduerfnisheben_sport"},
    {SAM_SpassErhoehen, typeid(CBeduerfnisHebenCursor), "beduerfnisheben_spass"},
    {SAM_AbenteuerErhoehen, typeid(CBeduerfnisHebenCursor), "beduerfnisheben_abenteuer"},
    {SAM_ErholungErhoehen, typeid(CBeduerfnisHebenCursor), "beduerfnisheben_erholung"},
    {SAM_HungerSenken, typeid(CBeduerfnisSenkenCursor), "beduerfnissenken_hunger"},
    {SAM_SportSenken, typeid(CBeduerfnisSenkenCursor), "beduerfnissenken_sport"},
    {SAM_SpassSenken, typeid(CBeduerfnisSenkenCursor), "beduerfnissenken_spass"},
    {SAM_AbenteuerSenken, typeid(CBeduerfnisSenkenCursor), "beduerfnissenken_abenteuer"},
    {SAM_ErholungSenken, typeid(CBeduerfnisSenkenCursor), "beduerfnissenken_erholung"},
    {SAM_UntergrundZuGras, typeid(CGrasCursor), "gras"},
    {SAM_UntergrundZuErde, typeid(CErdeCursor), "erde"},
    {SAM_UntergrundZuStrand, typeid(CStrandCursor), "strand"},
    {SAM_UntergrundZuTopStrand, animiert, "topstrand"},
    {SAM_UntergrundZuFels, animiert, "fels"},
    {SAM_BaumPflanzen, typeid(CBaumCursor), "baum"},
    {SAM_PalmePflanzen, typeid(CPalmeCursor), "palme"},
    {SAM_BuschPflanzen, animiert, "busch"},
    {SAM_BaumEntfernen, typeid(CAbholzenCursor), "abholzen"},
    {SAM_GebaeudeAusspionieren, animiert, "sabotage_spionieren"},
    {SAM_AngestelltenAusschalten, animiert, "sabotage_angestellte"},
    {SAM_SpionVerjagen, animiert, "sabotage_spion_verjagen"},
    {SAM_WanderbaustelleErrichten, animiert, "sabotage_wanderbaustelle"},
    {SAM_UrlauberVerschrecken, animiert, "sabotage_urlaubsschreck"},
    {SAM_SabotageBeheben, animiert, "sabotage_aufheben"},
    {SAM_SchleuseBauen, animiert, "schleusebauen"},
    {SAM_SchleuseSabotieren, animiert, "sabotage_schleusesabotieren"},
  };
  // Has to be raised together with the table when a mode gets a row.
  ASSERT_EQ(faelle.size(), 47u);
  CCursorWaehler * waehler = objekt<CCursorWaehler>();
  ASSERT_NE(waehler, nullptr);
  // The chooser must stay the last entry in the engine's list of drawers.
  EXPECT_EQ(s.spiel.ansicht->getEngine()->getZeichnerListe().back().get(), waehler);
  const CGebaeudeTyp & hotel = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
  for (const SFall & fall : faelle)
  {
    // Changing the mode swaps the chooser's objects at once; the loop never draws. Only the
    // building mode needs a type, the others get nullptr.
    s.zustand().setSpielAnsichtsModus(fall.modus, fall.modus == SAM_GebaeudeBauen ? &hotel : nullptr);
    const auto & objekte = waehler->getObjekte();
    if (fall.klasse == keiner)
    {
      EXPECT_TRUE(objekte.empty()) << fall.modus;
      continue;
    }
    // Fatal on purpose, since front() on an empty list is undefined.
    ASSERT_EQ(objekte.size(), 1u) << fall.modus;
    const IGrafikKnotenZeichner & cursor = *objekte.front();
    // typeid on the reference gives the dynamic type, so a derived cursor does not pass where the
    // plain CAnimierterCursor is expected, nor the reverse.
    EXPECT_EQ(std::type_index(typeid(cursor)), fall.klasse) << fall.modus;
    if (*fall.datei != '\0')
    {
      // The row's "gras", for example, becomes "global/grafik/cursor/gras.txt".
      EXPECT_EQ(dateiVon(&cursor), std::string("global/grafik/cursor/") + fall.datei + ".txt") << fall.modus;
    }
  }
  // The same cursor class for the next mode is still a fresh object with its field memory reset.
  s.zustand().setSpielAnsichtsModus(SAM_Abreissen, nullptr);
  // Drawing once moves the memory away from its start value; otherwise a reused object could not
  // be told from a new one after the switch, as both modes use CAbreissenCursor.
  flaeche(CKoordinate(14, 15));
  waehler->malen();
  EXPECT_EQ(dynamic_cast<const CAnimierterCursor &>(*waehler->getObjekte().front()).getLetzteKoordinate(), CKoordinate(14, 15));
  s.zustand().setSpielAnsichtsModus(SAM_Sabotieren, nullptr);
  EXPECT_EQ(dynamic_cast<const CAnimierterCursor &>(*waehler->getObjekte().front()).getLetzteKoordinate(), CKoordinate(0, 0));
  // Building mode without a type: no cursor, but the overlay chooser still darkens.
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, nullptr);
  EXPECT_TRUE(waehler->getObjekte().empty());
  CSpielMenueModusHorcher * horcher = objekt<CSpielMenueModusHorcher>();
  ASSERT_NE(horcher, nullptr);
  // The darkening and the field grid.
  const CSpielMenueModus & modus = *s.zustand().getSpielMenueModus();
  // One overlay object per flag the mode sets: none, one, or two if it both darkens and shows the
  // grid.
  EXPECT_EQ(horcher->getObjekte().size(),
            (modus.sollAbgedunkeltWerden() ? 1u : 0u) + (modus.sollRasterGezeigtWerden() ? 1u : 0u));
}
} // namespace
