#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/startscreens/AKampagnenGrundMenue.h"
#include "gui/startscreens/CFreiesSpielMenue.h"
#include "gui/startscreens/CFreisesSpielSzenarioAnzeiger.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "gui/startscreens/CSpielLadenAnzeiger.h"
#include "gui/startscreens/CSzenarienAnzeiger.h"
#include "gui/startscreens/CTutorialMenue.h"
#include "gui/startscreens/tests/StartBildschirmTestHilfen.h"
#include "simulation/core/CKampagne.h"
#include "network/CSLNetzwerk.h"
#include "network/tests/NetzTestHilfen.h"
#include "simulation/core/CKapitel.h"

#include <algorithm>
#include <vector>

namespace
{
// A browser over a list of the test's scenario folder.
class CTestKapitelAuswahl : public AKampagnenGrundMenue
{
public:
  CTestKapitelAuswahl(const std::string & datei, bool ersteKapitel)
    : AKampagnenGrundMenue(CViewRechteck(CRechteck(0, 0, 700, 540)), "%Szenarien%" + datei, ersteKapitel)
  {
  }
};

class CKapitelAuswahlTest : public CStartBildschirmTestBasis
{
protected:
  // A list whose chapters hold one entry per grade; "F:" before a grade makes the entry a free game,
  // "M:" a network game.
  void liste(const std::string & datei, const std::vector<std::vector<std::string>> & kapitel)
  {
    std::string text = "{\nTestliste\n[ ";
    for (std::size_t k = 0; k < kapitel.size(); ++k)
    {
      text += "\"Kapitel" + std::to_string(k) + "\"\n\"Text\"\nLeererDateiname\n{\n";
      for (const std::string & eintrag : kapitel[k])
      {
        std::string datei = "kampagne_strand_01.dat";
        std::string grad = eintrag;
        if (eintrag.rfind("F:", 0) == 0)
          datei = "freiesspiel_strand.dat";
        if (eintrag.rfind("M:", 0) == 0)
          datei = "netz_test.dat";
        if (datei != "kampagne_strand_01.dat")
          grad = eintrag.substr(2);
        text += "%Szenarien%" + datei + " " + grad + "\n";
      }
      text += "}\n ";
    }
    wurzel().schreibe("global/data/szenarien/" + datei, text + " ]\n}\n");
  }
  void netzSzenario()
  {
    wurzel().schreibe("global/data/szenarien/netz_test.dat",
                      "TypMultiPlayer \"Netz\" \"B\" \"A\" freiesspiel_strand.map LeererDateiname\n"
                      "{ UrlauberKomfort3 40 UrlauberKomfort4 15 UrlauberKomfort5 5 UrlauberKomfort3Wachstum 4 "
                      "UrlauberKomfort4Wachstum 2 UrlauberKomfort5Wachstum 1 Flugtage { Mo 1 } }\n"
                      "Gold\nSiegbedingungen:\n{  }\nSilber\nSiegbedingungen:\n{  }\nBronze\nSiegbedingungen:\n{  }\n\n"
                      "{\nStartGeldGesamt 50000\n}\n");
  }
  static void loslassen(CKnopf & knopf)
  {
    knopf.getEreignisAenderungSchaltZustand().feuern(true);
    knopf.getEreignisAenderungSchaltZustand().feuern(false);
  }
  static void waehle(CKapitelAnzeiger & seite, int position)
  {
    loslassen(*seite.getSzenarioKnopf(position)->getKnopf());
  }
};
} // namespace

// Where the browser opens, by the grades of its chapters; a free-game list stays at the first chapter.
TEST_F(CKapitelAuswahlTest, StartKapitelAusDenGraden)
{
  struct SFall
  {
    std::vector<std::vector<std::string>> kapitel;
    bool ersteKapitel;
    std::uint32_t erwartet;
  };
  const SFall faelle[] = {
    {{{"Gold", "Silber"}, {"Bronze"}, {"Freigespielt", "Nicht"}, {"Nicht"}}, false, 2},
    {{{"Gold"}, {"Freigespielt", "Nicht"}, {"Nicht"}}, false, 1},
    {{{"Freigespielt", "Nicht"}, {"Nicht"}}, false, 0},
    {{{"Gold"}, {"Silber"}, {"Freigespielt"}}, false, 0},
    {{{"Gold"}}, false, 0},
    {{{"Gold", "Silber"}, {"Bronze"}, {"Freigespielt", "Nicht"}}, true, 0},
  };
  for (const SFall & f : faelle)
  {
    liste("Liste.dat", f.kapitel);
    CTestKapitelAuswahl auswahl("Liste.dat", f.ersteKapitel);
    EXPECT_EQ(auswahl.getKampagne().getAktuelleKapitelNummer(), f.erwartet) << f.kapitel.size();
    EXPECT_EQ(auswahl.getKapitelAnzeiger()->getKapitel(), &auswahl.getKampagne().getAktuellesKapitel());
  }
}

// The paging buttons: hidden at the ends, the next one greyed while the chapter holds a locked entry,
// and then the page says what opens the next chapter; nothing on the press, a step on the release.
TEST_F(CKapitelAuswahlTest, BlaetternAnDenEnden)
{
  liste("Liste.dat", {{"Freigespielt", "Nicht"}, {"Gold"}, {"Silber", "Nicht"}});
  CTestKapitelAuswahl auswahl("Liste.dat", true);
  CKnopf & vor = *auswahl.getKnopfKapitelVor();
  CKnopf & zurueck = *auswahl.getKnopfKapitelZurueck();
  const std::wstring sperrHinweis = CUText("KapitelGesperrt").getText();
  ASSERT_FALSE(sperrHinweis.empty());
  const auto nenntDieSperre = [&auswahl, &sperrHinweis] {
    return auswahl.getKapitelAnzeiger()->getTextKapitelBeschreibung()->getText().find(sperrHinweis) !=
           std::wstring::npos;
  };
  EXPECT_FALSE(zurueck.istSichtbar());
  EXPECT_TRUE(vor.istSichtbar());
  EXPECT_TRUE(vor.istAusgegraut());
  EXPECT_TRUE(nenntDieSperre()) << "a greyed arrow alone does not say why";

  vor.getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_EQ(auswahl.getKampagne().getAktuelleKapitelNummer(), 0u) << "pressing pages nothing";
  vor.getEreignisAenderungSchaltZustand().feuern(false);
  EXPECT_EQ(auswahl.getKampagne().getAktuelleKapitelNummer(), 1u);
  EXPECT_TRUE(zurueck.istSichtbar());
  EXPECT_FALSE(vor.istAusgegraut());
  EXPECT_FALSE(nenntDieSperre()) << "an open chapter names no lock";
  EXPECT_EQ(auswahl.getKapitelAnzeiger()->getTextKapitelName()->getText(), L"Kapitel1");

  loslassen(vor);
  EXPECT_FALSE(vor.istSichtbar());
  EXPECT_FALSE(nenntDieSperre()) << "the last chapter has no next one to lock";
  loslassen(zurueck);
  loslassen(zurueck);
  EXPECT_EQ(auswahl.getKampagne().getAktuelleKapitelNummer(), 0u);
  EXPECT_FALSE(zurueck.istSichtbar());
  EXPECT_TRUE(nenntDieSperre()) << "paging back names the lock again";

  liste("Eins.dat", {{"Gold"}});
  CTestKapitelAuswahl eins("Eins.dat", false);
  EXPECT_FALSE(eins.getKnopfKapitelVor()->istSichtbar());
  EXPECT_FALSE(eins.getKnopfKapitelZurueck()->istSichtbar());
}

// Entries beyond the strip are not shown, positions beyond the entries stay empty, a locked entry
// shows the locked picture and cannot be chosen, and the overlay follows grade and kind.
TEST_F(CKapitelAuswahlTest, FilmStreifenSperrenUndPokale)
{
  ASSERT_EQ(CKapitelAnzeiger::getAnzahlFilmStreifen(), 5);
  liste("Liste.dat", {{"Silber", "F:Silber", "Freigespielt", "Nicht", "Nicht", "Gold", "Gold"}, {"Gold", "F:Nicht"}});
  CTestKapitelAuswahl auswahl("Liste.dat", true);
  CKapitelAnzeiger & seite = *auswahl.getKapitelAnzeiger();
  for (int i = 0; i < 5; ++i)
    ASSERT_NE(seite.getSzenarioKnopf(i), nullptr) << i;
  EXPECT_EQ(seite.getSzenarioKnopf(5), nullptr);

  // Entry 4 follows a locked entry: locked picture, greyed, no key.
  CKnopf & gesperrt = *seite.getSzenarioKnopf(4)->getKnopf();
  EXPECT_TRUE(gesperrt.istAusgegraut());
  EXPECT_EQ(gesperrt.wodurchAngesprochen(), 0);
  EXPECT_TRUE(std::any_of(grafik.geladeneDateien.begin(), grafik.geladeneDateien.end(), [](const std::string & d) {
    return d.ends_with("startmenue/szenarien/szenario_nichtfreigespielt.png");
  }));
  // Entry 3 is locked itself, but its predecessor is open: it may be chosen.
  EXPECT_FALSE(seite.getSzenarioKnopf(3)->getKnopf()->istAusgegraut());
  EXPECT_EQ(seite.getSzenarioKnopf(3)->getKnopf()->wodurchAngesprochen(), 49);

  EXPECT_EQ(seite.getPokal(0)->getHintergrundGrafikZeiger(), seite.getErfuellungsGrafik("Silber"));
  EXPECT_EQ(seite.getPokal(1)->getHintergrundGrafikZeiger(), seite.getErfuellungsGrafik("SilberNuss"));
  EXPECT_EQ(seite.getPokal(2)->getHintergrundGrafikZeiger(), seite.getLeereGrafik());
  EXPECT_EQ(seite.getPokal(3)->getHintergrundGrafikZeiger(), seite.getLeereGrafik());

  // A chapter of two: three empty frames without buttons.
  loslassen(*auswahl.getKnopfKapitelVor());
  ASSERT_EQ(auswahl.getKampagne().getAktuelleKapitelNummer(), 1u);
  EXPECT_NE(seite.getSzenarioKnopf(1), nullptr);
  EXPECT_EQ(seite.getFilmSchnipsel(1)->getHintergrundGrafikZeiger(), seite.getFilmStreifenGrafik());
  for (int i = 2; i < 5; ++i)
  {
    EXPECT_EQ(seite.getSzenarioKnopf(i), nullptr) << i;
    EXPECT_EQ(seite.getFilmSchnipsel(i)->getHintergrundGrafikZeiger(), seite.getLeereGrafik()) << i;
  }
}

// Choosing an entry shows the set-up of its kind; the same entry again gives a fresh screen; a
// network entry is shown greyed and opens nothing.
TEST_F(CKapitelAuswahlTest, WahlZeigtDieEinstellungenDerArt)
{
  netzSzenario();
  liste("Liste.dat", {{"Gold", "F:Freigespielt", "M:Freigespielt"}});
  CTestKapitelAuswahl auswahl("Liste.dat", true);
  CKapitelAnzeiger & seite = *auswahl.getKapitelAnzeiger();
  EXPECT_EQ(seite.getSzenarioAnzeiger(), nullptr);

  waehle(seite, 0);
  EXPECT_NE(dynamic_cast<CSzenarienAnzeiger *>(seite.getSzenarioAnzeiger()), nullptr);
  waehle(seite, 0);
  EXPECT_EQ(seite.getAnzahlErstellterAnzeiger(), 2);
  waehle(seite, 1);
  auto * frei = dynamic_cast<CFreisesSpielSzenarioAnzeiger *>(seite.getSzenarioAnzeiger());
  ASSERT_NE(frei, nullptr);
  EXPECT_EQ(frei->getAnzahlSitzReihen(), 4);

  // A network entry opens the host lobby, which hosts on the session object there is.
  EXPECT_FALSE(seite.getSzenarioKnopf(2)->getKnopf()->istAusgegraut());
  auto * sitzung = new CNetzTestDirectPlay();
  CSLNetzwerk::starten(*sitzung);
  waehle(seite, 2);
  EXPECT_NE(dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(seite.getSzenarioAnzeiger()), nullptr);
  EXPECT_EQ(sitzung->mGastName, "Spieler");
  EXPECT_EQ(seite.getAnzahlErstellterAnzeiger(), 4);
  CSLNetzwerk::beenden();
}

// After a game the page opens the next scenario by itself: the last entry that may be chosen when it
// has no medal yet, else the first.
TEST_F(CKapitelAuswahlTest, DirektstartWaehltDenNaechstenEintrag)
{
  CPavrinManager::setStarteZumSzenarioDurch("Kampagne");
  liste("Liste.dat", {{"Gold", "Silber", "Freigespielt", "Nicht", "Nicht"}});
  CTestKapitelAuswahl auswahl("Liste.dat", true);
  CKapitelAnzeiger & seite = *auswahl.getKapitelAnzeiger();
  // Screens for entries 0, 0, 2 and 3; entry 4 follows a locked entry.
  EXPECT_EQ(seite.getAnzahlErstellterAnzeiger(), 4);
  EXPECT_NE(seite.getSzenarioAnzeiger(), nullptr);
  EXPECT_TRUE(seite.getSzenarioKnopf(3)->getKnopf()->getSchaltZustand());
  EXPECT_FALSE(seite.getSzenarioKnopf(4)->getKnopf()->getSchaltZustand());

  liste("Gold.dat", {{"Gold", "Gold", "Gold"}});
  CTestKapitelAuswahl gold("Gold.dat", true);
  EXPECT_EQ(gold.getKapitelAnzeiger()->getAnzahlErstellterAnzeiger(), 3);
  EXPECT_TRUE(gold.getKapitelAnzeiger()->getSzenarioKnopf(0)->getKnopf()->getSchaltZustand());
  EXPECT_FALSE(gold.getKapitelAnzeiger()->getSzenarioKnopf(2)->getKnopf()->getSchaltZustand());

  CPavrinManager::setStarteZumSzenarioDurch("Nein");
  CTestKapitelAuswahl ruhig("Liste.dat", true);
  EXPECT_EQ(ruhig.getKapitelAnzeiger()->getSzenarioAnzeiger(), nullptr);
}

// With the first-tutorial flag every chapter shown opens its first entry at once, also after paging.
TEST_F(CKapitelAuswahlTest, ErstesTutorialSofort)
{
  CHelfer::schalteGlobalesFlagEin("ErsteTutorialSofortStarten");
  liste("Liste.dat", {{"Gold"}, {"Freigespielt", "Nicht"}});
  CTestKapitelAuswahl auswahl("Liste.dat", true);
  CKapitelAnzeiger & seite = *auswahl.getKapitelAnzeiger();
  EXPECT_EQ(seite.getAnzahlErstellterAnzeiger(), 1);
  loslassen(*auswahl.getKnopfKapitelVor());
  EXPECT_EQ(seite.getAnzahlErstellterAnzeiger(), 2);
  EXPECT_TRUE(seite.getSzenarioKnopf(0)->getKnopf()->getSchaltZustand());
  EXPECT_NE(dynamic_cast<CSzenarienAnzeiger *>(seite.getSzenarioAnzeiger()), nullptr);
}

// A missing list, a list without chapters and chapters without entries: an empty page with its
// message and no paging; empty chapters are left out of a list that has others.
TEST_F(CKapitelAuswahlTest, LeereUndFehlendeListen)
{
  liste("Leer.dat", {});
  liste("Loecher.dat", {{}, {"Gold"}, {}});
  for (const char * datei : {"Fehlt.dat", "Leer.dat"})
  {
    CLogMitschnitt log;
    CTestKapitelAuswahl auswahl(datei, false);
    EXPECT_EQ(auswahl.getKampagne().getAnzahlKapitel(), 0u) << datei;
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u) << datei;
    EXPECT_EQ(auswahl.getKapitelAnzeiger()->getKapitel(), nullptr);
    EXPECT_EQ(auswahl.getKapitelAnzeiger()->getTextKapitelName()->getText(), CUText("KapitelauswahlLeer").getText());
    EXPECT_FALSE(auswahl.getKnopfKapitelVor()->istSichtbar());
    EXPECT_FALSE(auswahl.getKnopfKapitelZurueck()->istSichtbar());
    EXPECT_EQ(auswahl.getKapitelAnzeiger()->getSzenarioKnopf(0), nullptr);
  }
  CTestKapitelAuswahl loecher("Loecher.dat", false);
  EXPECT_EQ(loecher.getKampagne().getAnzahlKapitel(), 1u);
  EXPECT_EQ(loecher.getKapitelAnzeiger()->getTextKapitelName()->getText(), L"Kapitel1");
  EXPECT_FALSE(loecher.getKnopfKapitelVor()->istSichtbar());
}

// The tutorial list with the medals the player won is read from the user folder when it is there.
TEST_F(CKapitelAuswahlTest, ListeDesBenutzersGehtVor)
{
  CTutorialMenue mitgeliefert(CViewRechteck(CRechteck(0, 0, 700, 540)));
  EXPECT_EQ(mitgeliefert.getKampagne().getName(), "Tutorial");
  EXPECT_EQ(mitgeliefert.getKapitelAnzeiger()->getTextKapitelName()->getText(), CUText("KapitelTutorialName").getText());
  EXPECT_EQ(AKampagnenGrundMenue::getGelesenerDateiName("%Szenarien%Tutorial.dat"), "%Szenarien%Tutorial.dat");

  liste("Liste.dat", {{"Gold", "Freigespielt"}});
  wurzel().schreibe("benutzer/config/Tutorial.dat", wurzel().lies("global/data/szenarien/Liste.dat"));
  EXPECT_EQ(AKampagnenGrundMenue::getGelesenerDateiName("%Szenarien%Tutorial.dat"), "%ConfigDir%Tutorial.dat");
  CTutorialMenue benutzer(CViewRechteck(CRechteck(0, 0, 700, 540)));
  EXPECT_EQ(benutzer.getKampagne().getName(), "Testliste");
  EXPECT_EQ(benutzer.getUeberschrift()->getText(), L"Tutorial");
}

// The free-game chooser: the shipped list at its first chapter, nothing chosen until an entry is.
TEST_F(CKapitelAuswahlTest, FreiesSpielMenueZeigtDieFreienSpiele)
{
  CFreiesSpielMenue menue(CViewRechteck(CRechteck(0, 0, 700, 540)));
  CKapitelAnzeiger & seite = *menue.getKapitelAnzeiger();
  ASSERT_NE(seite.getKapitel(), nullptr);
  EXPECT_EQ(seite.getKapitel()->getAnzahlSzenarien(), 3u);
  EXPECT_EQ(seite.getSzenarioAnzeiger(), nullptr);
  waehle(seite, 0);
  auto * frei = dynamic_cast<CFreisesSpielSzenarioAnzeiger *>(seite.getSzenarioAnzeiger());
  ASSERT_NE(frei, nullptr);
  EXPECT_EQ(frei->getAnzahlSitzReihen(), 4);
}

// Every picture the browser and its page loaded goes back to the engine.
TEST_F(CKapitelAuswahlTest, BilderGehenZurueck)
{
  liste("Liste.dat", {{"Gold", "F:Silber"}, {"Gold"}});
  std::vector<const IGrafikObjekt *> geladen;
  {
    CTestKapitelAuswahl auswahl("Liste.dat", true);
    loslassen(*auswahl.getKnopfKapitelVor());
    waehle(*auswahl.getKapitelAnzeiger(), 0);
    CKapitelAnzeiger & seite = *auswahl.getKapitelAnzeiger();
    geladen = {seite.getFilmStreifenGrafik(), seite.getKapitelBild(), seite.getErfuellungsGrafik("Gold"),
               seite.getErfuellungsGrafik("GoldNuss")};
    grafik.aufrufe.clear();
  }
  for (const IGrafikObjekt * bild : geladen)
    EXPECT_EQ(grafik.anzahlRecycle(bild), 1);
}

// Constants that would run past the strip or divide by zero are held to what the screens can show.
TEST(StartBildschirmKonstantenTest, ZahlenWerdenBegrenzt)
{
  const std::pair<int, int> streifen[] = {{-2, 0}, {0, 0}, {3, 3}, {5, 5}, {9, 5}};
  for (const auto & [wert, erwartet] : streifen)
    EXPECT_EQ(CKapitelAnzeiger::begrenzeFilmStreifen(wert), erwartet) << wert;
  const std::pair<int, int> zeilen[] = {{-1, 1}, {0, 1}, {1, 1}, {20, 20}};
  for (const auto & [wert, erwartet] : zeilen)
    EXPECT_EQ(CSpielLadenAnzeiger::begrenzeZeilenProListe(wert), erwartet) << wert;
}
