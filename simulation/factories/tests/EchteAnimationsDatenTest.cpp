/*
 * Runs the animation factory on the shipped data files, from rail types through animation types
 * and motion sets to motions that play to their end. The fixture moves the working directory into
 * the source tree's data folder, redirects the cache and configuration paths and supplies the
 * graphics module, whose steps drive the motions. The tests check that the data files fit each
 * other in names, border points, step counts and pictures. The last test damages motion-set texts
 * in memory and compares each reading with the undamaged one.
 */
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/LeseRegel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenSchaeden.h"
#include "foundation/tests/TestOrdner.h"
#include "graphics/CAnimationsTaktVerbindung.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/CQuilbeckManager.h"
#include "graphics/IAnimationTonAbspielStrategie.h"
#include "graphics/IGrafikObjekt.h"
#include "simulation/factories/CAnimationTonStrategieManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/factories/CMotionSet.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The shipped data set: rail types, animation definitions, motion sets and sound strategies, read
// by the animation factory on the window-less graphics module. The type cache goes to a folder of
// the test's own; nothing is written into data/.
class EchteAnimationsDatenTest : public ::testing::Test
{
protected:
  EchteAnimationsDatenTest() : mVorher(std::filesystem::current_path())
  {
    // The relative paths used below, such as "global/data/MotionSets", resolve against this
    // directory, so it has to be set before anything is read.
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    // The redirections follow the reset, so they apply on top of a fresh path table; the
    // destructor resets the table again so that no later test inherits them.
    CPfadeVerzeichnis::setzeUm("%AnimationsTypenCache%", mCache + "/typen.cache");
    CPfadeVerzeichnis::setzeUm("%AnimationsTypenCacheNeu%", mCache + "/typen_neu.cache");
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", mCache + "/config/");
    CAnimationsTaktVerbindung::vergesseEntlassene();
  }
  ~EchteAnimationsDatenTest() override
  {
    // The graphics module goes while the paths and the working directory are still those of the
    // test; the old directory comes back last.
    mpQuilbeck.reset();
    CAnimationsTaktVerbindung::vergesseEntlassene();
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  // Collects the first word of each recipe line, skipping empty lines and those starting with "#".
  // A line without a space is taken whole, because find then returns npos. If the file cannot be
  // opened the set stays empty, and the picture checks fail.
  static std::set<std::string> rezeptBilder()
  {
    std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "tools" / "daten" / "bilder.rezept");
    std::set<std::string> bilder;
    std::string zeile;
    while (std::getline(ein, zeile))
      if (!zeile.empty() && zeile[0] != '#')
        bilder.insert(zeile.substr(0, zeile.find(' ')));
    return bilder;
  }

  // The rail-type names the road-type list asks for.
  static std::set<std::string> strassenSchienen()
  {
    std::ifstream ein("global/data/strassen/strassentyp2schienenliste.dat");
    std::set<std::string> namen;
    std::string wort;
    // Picks the names out by their form instead of parsing the list: "Weg_LU_RU" has an underscore
    // and is kept, while a brace or a word containing "(" is passed over. The set removes repeated
    // names.
    while (ein >> wort)
      if (wort.find('_') != std::string::npos && wort.find('(') == std::string::npos)
        namen.insert(wort);
    return namen;
  }

  // Initialised before the constructor body changes the directory, so it holds the one to return
  // to.
  std::filesystem::path mVorher;
  CTestOrdner mCacheOrdner{"feriant-cache"};
  // Built from the folder object above it, so the two must stay in this order.
  std::string mCache = mCacheOrdner.pfad().string();
  std::unique_ptr<CQuilbeckManager> mpQuilbeck = std::make_unique<CQuilbeckManager>();
  CMap mMap{CIntvector2D(8, 8)};
};

// The points fit the edge midpoints of a diamond 150 wide and 88 high: its corners (0, 44) and
// (75, 88) give (37.5, 66). All the values are exact in binary floating point, which is why the
// tests can compare them with == and std::find.
const CFloatVektor2D ckRaender[] = {{37.5f, 66.0f}, {112.5f, 66.0f}, {112.5f, 22.0f}, {37.5f, 22.0f}};
} // namespace

// Works on rail types alone: looks them up by name, then by start point, and finally sends one
// rail of each type through its text form. One log capture spans the whole test, so a message from
// any of these steps fails it at the end.
TEST_F(EchteAnimationsDatenTest, SchienenTypenLadenUndJedeArtWirdGebautUndGeschrieben)
{
  CLogMitschnitt log;
  CAnimationsFabrik fabrik;
  CSchienenFabrik & schienen = fabrik.getSchienenFabrik();
  EXPECT_EQ(log.anzahl(), 0u);

  // Every name the road-type list, the building add-ons and the air planner use.
  std::set<std::string> gebraucht = strassenSchienen();
  // Guards the loop below: with an unreadable or nearly empty road-type list, it would have little
  // left to check and could pass for that reason.
  EXPECT_GT(gebraucht.size(), 30u);
  for (const char * name :
       {"GebaeudeVerbindungKfz", "GebaeudeVerbindungUrlauber", "GebaeudeVerbindungAngestellter", "GebaeudeZugang",
        "GebaeudeAusgang", "KfzZugang", "KfzAusgang", "FliegenLandenUboot", "FliegenStartenUboot",
        "FliegenVonLinksObenNachRechtsUnten", "FliegenLandenVonLinksObenNachRechtsUnten",
        "FliegenTaxiVonRechtsUntenNachRechtsUnten", "FliegenTaxiVonLinksObenNachRechtsUnten",
        "FliegenTaxiVonRechtsUntenNachLinksOben", "FliegenTaxiVonLinksObenNachRechtsOben",
        "FliegenTaxiVonRechtsObenNachLinksOben", "FliegenStartenVonLinksObenNachRechtsUnten",
        "FliegenTaxiVonLinksUntenNachLinksUnten"})
    gebraucht.insert(name);
  for (const std::string & name : gebraucht)
  {
    const CSchienenTyp * typ = schienen.getPrototyp(name);
    ASSERT_NE(typ, nullptr) << name;
    EXPECT_GT(typ->getLaenge(), 1) << name;
  }
  // Wait and work edges find a loop at every border midpoint, starting and ending there.
  for (const char * anfang : {"FWarten", "KFZWarten", "FliegenWarten", "FBaustelle", "FAbriss", "FWerbungAllgemein",
                              "FWerbungFitness", "FWerbungKultur", "FWerbungSzene", "FWerbungFamilie"})
    for (const CFloatVektor2D & punkt : ckRaender)
    {
      // The look-up takes the beginning of a name and a start point, so each of the ten prefixes
      // needs a type for each of the four midpoints. Comparing the end point with the same
      // midpoint shows that the rail closes.
      const CSchienenTyp * typ = schienen.getPrototypDerAnfaengtMit(anfang, punkt);
      ASSERT_NE(typ, nullptr) << anfang;
      EXPECT_EQ(typ->getEndPunkt(), punkt) << typ->getName();
    }
  // Footpath and road rails join border midpoints, so neighbouring fields share their nodes.
  for (const CSchienenTyp * typ : schienen.getPrototypListe())
    if (typ->getName().rfind("Weg_", 0) == 0 || typ->getName().rfind("Strasse_", 0) == 0)
    {
      EXPECT_NE(std::find(std::begin(ckRaender), std::end(ckRaender), typ->getAnfangsPunkt()), std::end(ckRaender));
      EXPECT_NE(std::find(std::begin(ckRaender), std::end(ckRaender), typ->getEndPunkt()), std::end(ckRaender));
    }

  // A rail of every kind on a field, written and read back.
  std::ostringstream gespeichert;
  int anzahl = 0;
  for (const CSchienenTyp * typ : schienen.getPrototypListe())
  {
    // All records go into one text, one after the other, so a reader that takes too much or too
    // little of its record upsets the next one.
    gespeichert << schienen.produziere(*typ, CMapIterator(&mMap, CKoordinate(3, 3))) << '\n';
    ++anzahl;
  }
  std::vector<std::string> gelesen;
  std::istringstream ein(gespeichert.str());
  for (int i = 0; i < anzahl; ++i)
  {
    // Built directly from the stream and not by the factory. It has to find its rail type again
    // from the text, and its map position must come back as the field (3, 3) it was made on.
    CSchiene schiene(ein);
    ASSERT_TRUE(ein);
    ASSERT_TRUE(schiene.hatSchienenTyp());
    EXPECT_EQ(schiene.getMapIterator()->getKoordinate(), CKoordinate(3, 3));
    gelesen.push_back(schiene.getName());
  }
  EXPECT_EQ(gelesen.size(), schienen.getPrototypListe().size());
  EXPECT_EQ(log.anzahl(), 0u);
}

// First checks the motion sets against all rail types without playing anything, then plays one
// guest and one car motion tick by tick, and last starts a second factory on the cache. The sets
// are declared after the factory they refer to and are therefore destroyed before it.
TEST_F(EchteAnimationsDatenTest, MotionsVonGastUndAutoLaufenMitGeneriertenBildernUeberEchteSchienen)
{
  CLogMitschnitt log;
  CAnimationsFabrik fabrik;
  fabrik.initialisiereAnimationsTypen();
  // Shows that the redirected path was used and that the second factory further down has a cache
  // to read.
  ASSERT_TRUE(std::filesystem::exists(mCache + "/typen.cache"));
  CSchienenFabrik & schienen = fabrik.getSchienenFabrik();
  const std::set<std::string> bilder = rezeptBilder();

  // Every look's motion set covers every rail of its movement, with a step per rail position.
  std::map<std::string, std::unique_ptr<CMotionSet>> sets;
  for (const auto & eintrag : std::filesystem::directory_iterator("global/data/MotionSets"))
  {
    const std::string datei = eintrag.path().filename().string();
    // Cuts off the three characters "MS_" and the four of ".txt": "MS_Auto.txt" has 11 characters,
    // so 11 - 7 = 4 are taken from position 3, giving "Auto".
    const std::string aussehen = datei.substr(3, datei.size() - 7);
    CDatei ein(CDateiName(std::string("data/MotionSets/MS_") + aussehen + ".txt"));
    auto set = std::make_unique<CMotionSet>(fabrik, schienen);
    ASSERT_TRUE(ein >> *set) << datei;
    std::set<std::string> bewegungen;
    for (const CSchienenTyp * typ : schienen.getPrototypListe())
      if (const CAnimationsTyp * animation = set->getAnimationsTyp(*typ))
      {
        // Gathers the movement of each rail type the set has an animation for; the checks below
        // need this to come to exactly one.
        bewegungen.insert(typ->getBewegungsTyp());
        EXPECT_EQ(animation->getAnzahlAnimationen(), typ->getLaenge()) << animation->getName();
        for (int i = 0; i < animation->getAnzahlAnimationen(); ++i)
          EXPECT_EQ(bilder.count(animation->getGrafikObjekt(i)->getGrafikDateiName().getName()), 1u)
            << animation->getName();
      }
    ASSERT_EQ(bewegungen.size(), 1u) << datei;
    // Checks both directions: a rail of the set's movement must have an animation, and a rail of
    // another movement must have none.
    for (const CSchienenTyp * typ : schienen.getPrototypListe())
      EXPECT_EQ(set->getAnimationsTyp(*typ) != nullptr, typ->getBewegungsTyp() == *bewegungen.begin())
        << datei << ' ' << typ->getName();
    sets[aussehen] = std::move(set);
  }
  EXPECT_GE(sets.size(), 15u);

  struct SFahrt
  {
    std::string aussehen, schiene, bild;
  };
  for (const SFahrt & fahrt : {SFahrt{"Urlauber", "Weg_LU_RU", "global/grafik/urlauber/urlauber.png"},
                               SFahrt{"Auto", "Strasse_RO_LU", "global/grafik/fahrzeuge/auto.png"}})
  {
    // at() throws when no set was loaded for this look, so a missing file ends the test here.
    CMotionSet & set = *sets.at(fahrt.aussehen);
    CSchiene & schiene = *schienen.produziere(fahrt.schiene, CMapIterator(&mMap, CKoordinate(2, 4)));
    const CAnimationsTyp * typ = set.getAnimationsTyp(schiene.getSchienenTyp());
    ASSERT_NE(typ, nullptr) << fahrt.schiene;
    CMotion & motion = fabrik.produziereMotion(*typ, schiene);
    const IAnimationTonAbspielStrategie & ton = fabrik.getTonAbspielStrategie(set.getAnimationsTonStrategie(*typ));
    motion.setTonStrategie(ton);
    // The strategy names the motion step that triggers the sound, so it is fetched before the
    // motion is set up and started.
    motion.setBeiWelchemMotionSchrittEffektAbspielen(ton.getBeiWelchemSchrittAusloesen());
    motion.setGeschwindigkeit(1);
    motion.setWirdAngezeigt(true);
    motion.play();
    std::vector<int> positionen;
    // The limit of 200 ticks keeps a motion that never stops from hanging the test; the check
    // after the loop then reports it.
    for (int tick = 0; tick < 200 && !motion.IstGestoppt(); ++tick)
    {
      mpQuilbeck->schritt();
      ASSERT_NE(motion.getGrafikObjekt(), nullptr);
      EXPECT_EQ(motion.getGrafikObjekt()->getGrafikDateiName().getName(), fahrt.bild);
      // Notes a position only when it differs from the last one noted: ticks at 0, 0, 1, 1, 2
      // leave 0, 1, 2. The count below therefore measures progress along the rail, not time spent
      // on it.
      if (positionen.empty() || positionen.back() != motion.getPositionAufSchiene())
        positionen.push_back(motion.getPositionAufSchiene());
    }
    EXPECT_TRUE(motion.IstGestoppt()) << fahrt.schiene;
    // Positions count from 0, so a rail of length 12 ends at position 11.
    EXPECT_EQ(motion.getPositionAufSchiene(), schiene.getLaenge() - 1) << fahrt.schiene;
    EXPECT_GT(positionen.size(), 5u) << fahrt.schiene;
    // The picture at the end stands where the rail ends, less its reference point.
    EXPECT_EQ(motion.getPositionInFeld(), schiene.getSchienenTyp().getEndPunkt() - typ->getReferenzPunkt());
    fabrik.recycleMotion(motion);
  }
  EXPECT_EQ(log.anzahl(), 0u);

  // A second start reads the cache it wrote and finds the same types.
  CLogMitschnitt zweiterLog;
  CAnimationsFabrik zweite;
  zweite.initialisiereAnimationsTypen();
  // Compares the number of types in the two factories; the separate log capture shows that the
  // second start reported nothing of its own.
  EXPECT_EQ(zweite.getPrototypListe().size(), fabrik.getPrototypListe().size());
  EXPECT_EQ(zweiterLog.anzahl(), 0u);
}

// Every shipped motion set damaged as an edit damages it (a bracket lost or doubled, a rail type or
// sound strategy misspelt): a set that reads as something else than the whole one is named in the
// log with its file and line.
TEST_F(EchteAnimationsDatenTest, JederBeschaedigteMotionSetWirdMitZeileGenannt)
{
  CAnimationsFabrik fabrik;
  fabrik.initialisiereAnimationsTypen();
  CSchienenFabrik & schienen = fabrik.getSchienenFabrik();
  std::set<std::string> namen;
  for (const CSchienenTyp * typ : schienen.getPrototypListe())
    namen.insert(typ->getName());
  // Reads a motion set from text and returns a fingerprint of it: the set's name, then "
  // rail=animation/strategy" for each rail type it covers. The stream's state is not looked at, so
  // a set read halfway yields the fingerprint of what did arrive. The source object gives messages
  // the file and block name that the check below searches for.
  const auto lies = [&](const std::string & datei, const std::string & text) {
    std::istringstream ein(text);
    const CLeseQuelle quelle(datei, "Motionset");
    CMotionSet set(fabrik, schienen);
    ein >> set;
    std::string gelesen = set.getName();
    for (const CSchienenTyp * typ : schienen.getPrototypListe())
      if (const CAnimationsTyp * animation = set.getAnimationsTyp(*typ))
        gelesen += " " + typ->getName() + "=" + animation->getName() + "/" + set.getAnimationsTonStrategie(*animation);
    return gelesen;
  };
  int gemeldet = 0;
  for (const auto & eintrag : std::filesystem::directory_iterator("global/data/MotionSets"))
  {
    const std::string datei = eintrag.path().filename().string();
    // Opened in binary mode so that the text reaches the damage generator byte for byte, line ends
    // included.
    std::ifstream ein(eintrag.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    // The words that may be misspelt: all rail-type names, plus those words of this file that the
    // strategy manager knows.
    std::set<std::string> bekannt = namen;
    std::istringstream woerter(text);
    for (std::string wort; woerter >> wort;)
      if (fabrik.getTonStrategieManager().hatStrategie(wort))
        bekannt.insert(wort);
    std::string ganz;
    {
      CLogMitschnitt log;
      // The undamaged reading is the yardstick and must itself be free of errors. The capture
      // lives only in this block and ends before the damaged readings start.
      ganz = lies(datei, text);
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << datei << ": " << log.zeile(CLog::EStufe::Fehler, "");
    }
    for (const SDatenSchaden & schaden : erzeugeDatenSchaeden(text, bekannt, 10))
    {
      // A fresh capture for each damage, so a message from an earlier reading cannot satisfy the
      // check.
      CLogMitschnitt log;
      // Damage that leaves the fingerprint unchanged did no harm and needs no message.
      if (lies(datei, schaden.text) == ganz)
        continue;
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei " + datei + ": Block Motionset, Zeile "))
        << datei << ": " << schaden.art << " in Zeile " << schaden.zeile << " changes the set without a word";
      ++gemeldet;
    }
  }
  // Keeps the test from passing on nothing: more than 100 damaged texts must have changed a set.
  EXPECT_GT(gemeldet, 100);
}
