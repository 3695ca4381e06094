#include "simulation/core/CUrlaubsWelt.h"

#include "foundation/CDateiName.h"
#include "foundation/LeseRegel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/tests/CWeltTestUmgebung.h"
#include "simulation/map/CRelief.h"
#include "sound/CTonEngine.h"
#include "sound/tests/StummeTonEngines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using TWelt = std::unique_ptr<IUrlaubsWelt>;

TWelt neueWelt(const std::string & name) { return TWelt(CUrlaubsWelt::newUrlaubsWelt(name)); }

class UrlaubsWeltTest : public CWeltTestUmgebung
{
};

struct SArt
{
  const char * name;
  TUrlaubsWelt typ;
  const char * pfad;
  const char * datei;
};
const SArt ckArten[] = {
  {"StrandWelt", UW_StrandWelt, "strand/", "strandwelt.dat"},
  {"SafariWelt", UW_SafariWelt, "safari/", "safariwelt.dat"},
  {"TiefseeWelt", UW_TiefseeWelt, "tiefsee/", "tiefseewelt.dat"},
  {"TestWelt", UW_AndereWelt, "strand/", "testwelt.dat"},
};
} // namespace

// Each kind by its exact name: its number, its folder for file lookup, its own data file; a clone
// is a fresh object of the same kind.
TEST_F(UrlaubsWeltTest, ArtenNachNamenMitOrdnerUndDatei)
{
  for (const SArt & art : ckArten)
  {
    SCOPED_TRACE(art.name);
    schreibeWeltDatei(art.datei, std::string("{ \"nur_") + art.name + "\" }");
    CDateiName::setWeltenPfad("");
    TWelt welt = neueWelt(art.name);
    ASSERT_NE(welt, nullptr);
    EXPECT_EQ(welt->getWeltName(), art.name);
    EXPECT_EQ(welt->getTyp(), art.typ);
    EXPECT_EQ(welt->istStrandWelt(), art.typ == UW_StrandWelt);
    EXPECT_EQ(welt->istSafariWelt(), art.typ == UW_SafariWelt);
    EXPECT_EQ(welt->istTiefseeWelt(), art.typ == UW_TiefseeWelt);
    EXPECT_EQ(CDateiName::getWeltenPfad(), art.pfad);
    EXPECT_EQ(CDateiName("%WeltDaten%x.dat").getName(), "global/data/welt/x.dat");
    mWurzel.schreibe(std::string(art.pfad) + "data/welt/x.dat", "");
    EXPECT_EQ(CDateiName("%WeltDaten%x.dat").getName(), std::string(art.pfad) + "data/welt/x.dat");
    EXPECT_TRUE(welt->istGebaeudeProduzierbar(std::string("nur_") + art.name));
    EXPECT_EQ(welt->getAnzahlProduzierbareGebaeude(), 1);

    TWelt klon(welt->clone());
    EXPECT_NE(klon, welt);
    EXPECT_EQ(klon->getWeltName(), art.name);
    EXPECT_EQ(klon->getTyp(), art.typ);
    EXPECT_EQ(klon->getAnzahlProduzierbareGebaeude(), 1);
    std::filesystem::remove_all(mWurzel.pfad() / art.pfad);
  }
}

// Names are compared exactly; anything else is refused with a log line and changes no folder.
TEST_F(UrlaubsWeltTest, UnbekannterNameWirdAbgelehnt)
{
  CDateiName::setWeltenPfad("safari/");
  for (const char * name : {"strandWelt", "STRANDWELT", "Strandwelt", "StrandWelt ", "", "NULL", "Welt"})
  {
    SCOPED_TRACE(name);
    CLogMitschnitt log;
    EXPECT_EQ(neueWelt(name), nullptr);
    EXPECT_FALSE(CUrlaubsWelt::istWeltName(name));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "unbekannter Name"));
    EXPECT_EQ(CDateiName::getWeltenPfad(), "safari/");
  }
}

// The building list: exact bytes, case and length count; a missing file allows nothing; a list cut
// off keeps the names before the break and says so.
TEST_F(UrlaubsWeltTest, BaubareGebaeudeAusDerDatei)
{
  schreibeWeltDatei("strandwelt.dat", "{ \"Eisdiele\" \"Strandbar\"\r\n\"Hotel Meerblick\" }");
  TWelt strand = neueWelt("StrandWelt");
  EXPECT_EQ(strand->getAnzahlProduzierbareGebaeude(), 3);
  EXPECT_TRUE(strand->istGebaeudeProduzierbar("Eisdiele"));
  EXPECT_TRUE(strand->istGebaeudeProduzierbar("Hotel Meerblick"));
  for (const char * name : {"eisdiele", "Eisdiele ", "Eis", "", "Strandbar\r"})
    EXPECT_FALSE(strand->istGebaeudeProduzierbar(name)) << name;

  {
    std::filesystem::remove(mWurzel.pfad() / "global/data/welt/safariwelt.dat");
    CLogMitschnitt log;
    TWelt safari = neueWelt("SafariWelt");
    EXPECT_EQ(safari->getAnzahlProduzierbareGebaeude(), 0);
    EXPECT_FALSE(safari->istGebaeudeProduzierbar("Eisdiele"));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "safariwelt.dat wird gebraucht"));
    ASSERT_FALSE(getPflichtDateiFehler().empty()) << "a game is not started without it";
    vergissPflichtDateiFehler();
  }
  for (const char * kaputt : {"{ \"Tauchstation\" \"Aquarium", "{ \"Tauchstation\" ", "{"})
  {
    SCOPED_TRACE(kaputt);
    schreibeWeltDatei("tiefseewelt.dat", kaputt);
    CLogMitschnitt log;
    TWelt tiefsee = neueWelt("TiefseeWelt");
    EXPECT_EQ(tiefsee->istGebaeudeProduzierbar("Tauchstation"), std::string(kaputt).size() > 1);
    EXPECT_FALSE(tiefsee->istGebaeudeProduzierbar("Aquarium"));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "tiefseewelt.dat"));
  }
}

// A setting made by name finds its data file in its own folder first; a clone made while another
// folder is chosen looks there, and changes the folder only after loading.
TEST_F(UrlaubsWeltTest, DatenDateiWirdImVorherGesetztenOrdnerGesucht)
{
  schreibeWeltDatei("safariwelt.dat", "{ \"Global\" }");
  schreibeWeltDatei("safariwelt.dat", "{ \"Safari\" }", "safari/");
  TWelt safari = neueWelt("SafariWelt");
  EXPECT_TRUE(safari->istGebaeudeProduzierbar("Safari"));

  CDateiName::setWeltenPfad("strand/");
  TWelt klon(safari->clone());
  EXPECT_TRUE(klon->istGebaeudeProduzierbar("Global"));
  EXPECT_FALSE(klon->istGebaeudeProduzierbar("Safari"));
  EXPECT_EQ(CDateiName::getWeltenPfad(), "safari/");
}

// Road pictures: map roads are gravel, player roads normal, footpaths paths, and on beach ground of
// the beach setting boardwalks; the ground matters nowhere else.
TEST_F(UrlaubsWeltTest, StrassenGrafikArten)
{
  const unsigned int erde = 0, strand = 1, gras = 2, meer = 3, topStrand = 4, fels = 5;
  const unsigned int spielerStrasse = 1, kartenStrasse = 2, fussweg = 4;
  TWelt strandWelt = neueWelt("StrandWelt");
  TWelt safariWelt = neueWelt("SafariWelt");
  TWelt testWelt = neueWelt("TestWelt");
  for (unsigned int boden : {erde, strand, gras, meer, topStrand, fels})
  {
    SCOPED_TRACE(boden);
    const bool sand = boden == strand || boden == topStrand;
    EXPECT_EQ(strandWelt->getStrassenGrafikArt(fussweg, boden), sand ? 3u : 2u);
    for (const TWelt * welt : {&strandWelt, &safariWelt, &testWelt})
    {
      EXPECT_EQ((*welt)->getStrassenGrafikArt(kartenStrasse, boden), 1u);
      EXPECT_EQ((*welt)->getStrassenGrafikArt(spielerStrasse, boden), 0u);
      EXPECT_EQ((*welt)->getStrassenGrafikArt(0, boden), 0u);
      EXPECT_EQ((*welt)->getStrassenGrafikArt(3, boden), 0u);
      EXPECT_EQ((*welt)->getStrassenGrafikArt(8, boden), 0u);
    }
    EXPECT_EQ(safariWelt->getStrassenGrafikArt(fussweg, boden), 2u);
    EXPECT_EQ(testWelt->getStrassenGrafikArt(fussweg, boden), 2u);
  }
}

// The answers every kind shares, the beach's footpaths, the test setting's sounds and flat relief.
TEST_F(UrlaubsWeltTest, GemeinsameAntwortenUndAbweichungen)
{
  for (const SArt & art : ckArten)
  {
    SCOPED_TRACE(art.name);
    TWelt welt = neueWelt(art.name);
    auto & urlaubsWelt = dynamic_cast<CUrlaubsWelt &>(*welt);
    const bool test = art.typ == UW_AndereWelt;
    EXPECT_EQ(welt->getHintergrundFarbe(), "schwarz");
    EXPECT_EQ(welt->getSchneeStufe(), 0);
    EXPECT_EQ(welt->getEreignisSchneeStufenAenderung(), nullptr);
    EXPECT_FALSE(welt->istSchneeMoeglich());
    EXPECT_TRUE(welt->istOzeanAufHoeheNull());
    EXPECT_EQ(welt->sindFusswegeAufStrandAnders(), art.typ == UW_StrandWelt);
    EXPECT_EQ(welt->getMusikKonfigurationsDateiName(), "%WeltDaten%");
    EXPECT_EQ(urlaubsWelt.getAthmoKonfigurationsDateiName(), "%WeltDaten%");
    EXPECT_EQ(welt->getSoundKonfigurationsDateiName().getName(),
              test ? "global/data/welt/soundliste_startscreen.cfg" : "global/data/welt/soundliste.cfg");
    EXPECT_EQ(welt->getRelief().getForm().getWert().getText(), test ? "Ebene" : "Atoll");
  }
  TWelt welt = neueWelt("TiefseeWelt");
  CRelief riff;
  riff.setAnzahl(7);
  welt->setRelief(riff);
  riff.setAnzahl(9);
  EXPECT_EQ(welt->getRelief().getAnzahl(), 7);
  EXPECT_EQ(TWelt(welt->clone())->getRelief().getAnzahl(), CRelief().getAnzahl());
}

// The text form of a setting pointer: "NULL" for none, the name for a kind; an unknown name or the
// end of the input leaves the setting that was held, and the stream fails.
TEST_F(UrlaubsWeltTest, ZeigerTextform)
{
  std::ostringstream aus;
  const IUrlaubsWelt * keine = nullptr;
  TWelt tiefsee = neueWelt("TiefseeWelt");
  aus << keine << static_cast<const IUrlaubsWelt *>(tiefsee.get());
  EXPECT_EQ(aus.str(), " NULL TiefseeWelt ");

  CDateiName::setWeltenPfad("");
  std::istringstream ein(aus.str());
  IUrlaubsWelt * gelesen = CUrlaubsWelt::newUrlaubsWelt("StrandWelt");
  ein >> gelesen;
  EXPECT_EQ(gelesen, nullptr);
  ein >> gelesen;
  ASSERT_NE(gelesen, nullptr);
  EXPECT_EQ(gelesen->getTyp(), UW_TiefseeWelt);
  EXPECT_EQ(CDateiName::getWeltenPfad(), "tiefsee/");
  EXPECT_TRUE(ein);

  for (const char * text : {"tiefseewelt", "", "   "})
  {
    SCOPED_TRACE(text);
    CLogMitschnitt log;
    std::istringstream kaputt(text);
    IUrlaubsWelt * vorher = gelesen;
    kaputt >> gelesen;
    EXPECT_FALSE(kaputt);
    EXPECT_EQ(gelesen, vorher);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  delete gelesen;
}

// The setting name at the head of a scenario's map file: known names are taken, anything else is
// refused and fails the stream, so the head's player count is not read as if nothing happened.
TEST_F(UrlaubsWeltTest, WeltNameImMapKopf)
{
  std::string name = "vorher";
  std::istringstream gut("SafariWelt 4");
  EXPECT_TRUE(CUrlaubsWelt::leseWeltName(gut, name));
  EXPECT_EQ(name, "SafariWelt");
  int spieler = 0;
  EXPECT_TRUE(gut >> spieler);
  EXPECT_EQ(spieler, 4);

  for (const char * kopf : {"Safariwelt 4", "4", ""})
  {
    SCOPED_TRACE(kopf);
    CLogMitschnitt log;
    std::istringstream ein(kopf);
    name = "vorher";
    EXPECT_FALSE(CUrlaubsWelt::leseWeltName(ein, name));
    EXPECT_FALSE(ein);
    EXPECT_EQ(name, "vorher");
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Urlaubswelt"));
  }
}

namespace
{
// Engines that only note what they are asked, in one shared protocol.
class CProtokollMusik : public CStummeMusikEngine
{
public:
  CProtokollMusik(std::string name, std::vector<std::string> & protokoll) : mName(std::move(name)), mProtokoll(protokoll) {}
  void ZufaelligerTrack() override { mProtokoll.push_back(mName + " ZufaelligerTrack"); }
  void LadeTrackListen(std::string praefix) override { mProtokoll.push_back(mName + " LadeTrackListen " + praefix); }

private:
  std::string mName;
  std::vector<std::string> & mProtokoll;
};

class CProtokollSound : public CStummeSoundEngine
{
public:
  explicit CProtokollSound(std::vector<std::string> & protokoll) : mProtokoll(protokoll) {}
  void ladeNeueSoundListe(CDateiName datei) override { mProtokoll.push_back("Sound ladeNeueSoundListe " + datei.getName()); }
  void ergaenzeSoundListe(CDateiName datei) override { mProtokoll.push_back("Sound ergaenzeSoundListe " + datei.getName()); }

private:
  std::vector<std::string> & mProtokoll;
};

class MusikUndSoundTest : public CWeltTestUmgebung
{
protected:
  ~MusikUndSoundTest() override
  {
    CTonEngine::setMusikEngine(nullptr);
    CTonEngine::setAthmoEngine(nullptr);
    CTonEngine::setSoundEngine(nullptr);
  }

  std::vector<std::string> mProtokoll;
  CProtokollMusik mMusik{"Musik", mProtokoll};
  CProtokollMusik mAthmo{"Athmo", mProtokoll};
  CProtokollSound mSound{mProtokoll};
};
} // namespace

// Music first, then ambience, each loading its lists before it picks a track; then the global
// sound list, and the setting's own list on top, looked up in the setting's folder.
TEST_F(MusikUndSoundTest, ReihenfolgeDerAufrufe)
{
  mWurzel.schreibe("strand/data/welt/soundliste.cfg", "{ }");
  CTonEngine::setMusikEngine(&mMusik);
  CTonEngine::setAthmoEngine(&mAthmo);
  CTonEngine::setSoundEngine(&mSound);
  TWelt strand = neueWelt("StrandWelt");
  strand->initialisiereMusikUndSound();
  const std::vector<std::string> erwartet = {
    "Musik LadeTrackListen %WeltDaten%",
    "Musik ZufaelligerTrack",
    "Athmo LadeTrackListen %WeltDaten%",
    "Athmo ZufaelligerTrack",
    "Sound ladeNeueSoundListe global/data/welt/soundliste_global.cfg",
    "Sound ergaenzeSoundListe strand/data/welt/soundliste.cfg",
  };
  EXPECT_EQ(mProtokoll, erwartet);

  mProtokoll.clear();
  neueWelt("TestWelt")->initialisiereMusikUndSound();
  ASSERT_EQ(mProtokoll.size(), 6u);
  EXPECT_EQ(mProtokoll[5], "Sound ergaenzeSoundListe global/data/welt/soundliste_startscreen.cfg");
}

// A missing engine is skipped, the others are still served.
TEST_F(MusikUndSoundTest, FehlendeEnginesWerdenUebergangen)
{
  TWelt safari = neueWelt("SafariWelt");
  safari->initialisiereMusikUndSound();
  EXPECT_TRUE(mProtokoll.empty());

  CTonEngine::setAthmoEngine(&mAthmo);
  safari->initialisiereMusikUndSound();
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"Athmo LadeTrackListen %WeltDaten%", "Athmo ZufaelligerTrack"}));

  mProtokoll.clear();
  CTonEngine::setAthmoEngine(nullptr);
  CTonEngine::setSoundEngine(&mSound);
  safari->initialisiereMusikUndSound();
  EXPECT_EQ(mProtokoll.size(), 2u);
}
