#include "foundation/CIntProzentWert.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/startscreens/COptionenAnzeiger.h"
#include "gui/startscreens/COptionenMenue.h"
#include "gui/startscreens/tests/StartBildschirmTestHilfen.h"
#include "sound/tests/StummeTonEngines.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The options panel opened up for tests: its spinners, and its handlers as the widgets call them.
class COptionenTestZugang
{
public:
  static TSpinButton<int> & detail(COptionenAnzeiger & a) { return *a.mDetail.mpSpin; }
  static TSpinButton<int> & aufloesung(COptionenAnzeiger & a) { return *a.mAufloesung.mpSpin; }
  static TSpinButton<int> & farbtiefe(COptionenAnzeiger & a) { return *a.mFarbtiefe.mpSpin; }
  static TSpinButton<int> & geforce6(COptionenAnzeiger & a) { return *a.mGeforce6.mpSpin; }
  static TSpinButton<int> & musik(COptionenAnzeiger & a) { return *a.mLautstaerkeMusik.mpSpin; }
  static TSpinButton<int> & sound(COptionenAnzeiger & a) { return *a.mLautstaerkeSound.mpSpin; }
  static CKnopf & anwenden(COptionenAnzeiger & a) { return *a.mpKnopfAnwenden; }
};

namespace
{
// The option lists of the shipped file, with a colour-depth list one entry too long and volume lists
// longer than eleven, so that the bounds show.
const char * const mcOptionenTestSpinDaten = R"(Ganzzahlen
{
  HM_Optionen_DetailSpin = { "D0"=0 "D1"=1 "D2"=2 }
  HM_Optionen_AufloesungSpin = { "A0"=0 "A1"=1 "A2"=2 "A3"=3 "A4"=4 }
  HM_Optionen_FarbtiefeSpin = { "F0"=0 "F1"=1 "F2"=2 }
  HM_Optionen_Geforce6Spin = { "G0"=0 "G1"=1 }
  IG_Tukan_LautstaerkeMusik_Spin = { "0"=0 "1"=1 "2"=2 "3"=3 "4"=4 "5"=5 "6"=6 "7"=7 "8"=8 "9"=9 "10"=10 "11"=11 "12"=12 }
  IG_Tukan_LautstaerkeSound_Spin = { "0"=0 "1"=1 "2"=2 "3"=3 "4"=4 "5"=5 "6"=6 "7"=7 "8"=8 "9"=9 "10"=10 "11"=11 "12"=12 }
}
Vektoren
{
}
Prozentwerte
{
}
Texte
{
}
UrlauberMixturen
{
}
SpielEndeBedingungen
{
}
)";

// A music or ambience engine that writes what it is told into a shared list.
class COptionenTestMusik : public CStummeMusikEngine
{
public:
  COptionenTestMusik(std::vector<std::string> & protokoll, std::string name)
    : mProtokoll(protokoll), mName(std::move(name))
  {
  }
  void setMusikZustand(bool an) override { mProtokoll.push_back(mName + (an ? " an" : " aus")); }
  void setVolume(CIntProzentWert wert) override { mProtokoll.push_back(mName + " " + std::to_string(wert.getWert())); }

private:
  std::vector<std::string> & mProtokoll;
  std::string mName;
};

class COptionenTestSound : public CKnopfTestSoundEngine
{
public:
  explicit COptionenTestSound(std::vector<std::string> & protokoll) : mProtokoll(protokoll) {}
  void setSoundZustand(bool an) override { mProtokoll.push_back(std::string("Sound") + (an ? " an" : " aus")); }
  void setVolume(CIntProzentWert wert) override { mProtokoll.push_back("Sound " + std::to_string(wert.getWert())); }

private:
  std::vector<std::string> & mProtokoll;
};

class COptionenTest : public CStartBildschirmTestBasis
{
protected:
  COptionenTest() : CStartBildschirmTestBasis(mcOptionenTestSpinDaten)
  {
    CTonEngine::setSoundEngine(&sound);
    CTonEngine::setMusikEngine(&musik);
    CTonEngine::setAthmoEngine(&athmo);
  }
  ~COptionenTest() override
  {
    steuerung.reset();
    CTonEngine::setMusikEngine(nullptr);
    CTonEngine::setAthmoEngine(nullptr);
    CTonEngine::setSoundEngine(nullptr);
    CPavrinManager::setAufloesungGeaendert(false);
    for (const char * flag : {"NiedrigeFarbtiefe", "Geforce6"})
      CHelfer::schalteGlobalesFlagAus(flag);
  }

  // The controller on the options screen, opened from the main menu's settings entry.
  COptionenAnzeiger & oeffne()
  {
    baueSteuerung();
    steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcOptionenMenue);
    auto * menue = dynamic_cast<COptionenMenue *>(steuerung->getAktuellerScreen());
    EXPECT_NE(menue, nullptr);
    EXPECT_EQ(AOptionenMenueKlient::getOptionenMenue(), menue);
    return *menue->getAnzeiger();
  }
  std::filesystem::path konfiguration() const { return wurzel().pfad() / "benutzer/config/konfiguration.ini"; }
  bool konfigurationGeschrieben()
  {
    const bool da = std::filesystem::exists(konfiguration());
    std::filesystem::remove(konfiguration());
    return da;
  }
  // A step of a spinner as its arrows make it: the new index, then the event.
  static void stelle(TSpinButton<int> & spin, int wert)
  {
    spin.setDefaultWert(wert);
    spin.getEreignisAenderungWert().feuern(wert);
  }
  void wendeAn(COptionenAnzeiger & a)
  {
    CKnopf & knopf = COptionenTestZugang::anwenden(a);
    knopf.getEreignisAenderungSchaltZustand().feuern(true);
    knopf.getEreignisAenderungSchaltZustand().feuern(false);
  }
  int menue() const { return steuerung->getAktuellesMenue(); }

  std::vector<std::string> protokoll;
  COptionenTestSound sound{protokoll};
  COptionenTestMusik musik{protokoll, "Musik"};
  COptionenTestMusik athmo{protokoll, "Athmo"};
};
} // namespace

// The spinners start from the stored settings: a resolution the list lacks shows as index 0, a volume
// of 95 as 9; the flags give index 0 when on. The volume spinners stop at 10 whatever their lists hold.
TEST_F(COptionenTest, StartwerteUndGrenzen)
{
  CHelfer::mAufloesungX = 1000;
  CHelfer::mAufloesungY = 700;
  CHelfer::setDetailStufe(1);
  CHelfer::setLautstaerkeMusik(95);
  CHelfer::setLautstaerkeSound(0);
  CHelfer::schalteGlobalesFlagEin("Geforce6");
  COptionenAnzeiger & a = oeffne();
  using Z = COptionenTestZugang;
  EXPECT_EQ(Z::aufloesung(a).getWert(), 0);
  EXPECT_EQ(Z::detail(a).getWert(), 1);
  EXPECT_EQ(Z::musik(a).getWert(), 9);
  EXPECT_EQ(Z::sound(a).getWert(), 0);
  EXPECT_EQ(Z::geforce6(a).getWert(), 0);
  EXPECT_EQ(Z::farbtiefe(a).getWert(), 1);
  EXPECT_EQ(Z::musik(a).getObereGrenze(), 10);
  EXPECT_EQ(Z::sound(a).getObereGrenze(), 10);
  EXPECT_EQ(Z::farbtiefe(a).getObereGrenze(), 2);
}

// Every volume step takes effect and rewrites the configuration: 0 switches the engines off, leaving 0
// switches them on; the ambience follows the music; a stored 95 becomes a multiple of ten. Cancel
// undoes nothing.
TEST_F(COptionenTest, LautstaerkeSchritte)
{
  CHelfer::setLautstaerkeMusik(95);
  CHelfer::setLautstaerkeSound(30);
  COptionenAnzeiger & a = oeffne();
  using Z = COptionenTestZugang;
  konfigurationGeschrieben();
  const struct
  {
    bool musikSpinner;
    int wert;
    std::vector<std::string> erwartet;
    int gespeichert;
  } schritte[] = {
    {true, 8, {"Musik 80", "Athmo 80"}, 80},
    {true, 0, {"Musik aus", "Athmo aus", "Musik 0", "Athmo 0"}, 0},
    {true, 2, {"Musik an", "Athmo an", "Musik 20", "Athmo 20"}, 20},
    {false, 0, {"Sound aus", "Sound 0"}, 0},
    {false, 10, {"Sound an", "Sound 100"}, 100},
  };
  for (const auto & s : schritte)
  {
    protokoll.clear();
    stelle(s.musikSpinner ? Z::musik(a) : Z::sound(a), s.wert);
    EXPECT_EQ(protokoll, s.erwartet) << s.wert;
    EXPECT_EQ(s.musikSpinner ? CHelfer::mLautstaerkeMusik : CHelfer::mLautstaerkeSound, s.gespeichert);
    EXPECT_TRUE(konfigurationGeschrieben()) << "every step is saved";
  }
  steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
  EXPECT_EQ(CHelfer::mLautstaerkeMusik, 20);
  EXPECT_EQ(AOptionenMenueKlient::getOptionenMenue(), nullptr) << "the registration goes with the screen";
}

// Apply: nothing changed writes nothing and returns; detail or "Geforce6" alone writes and returns;
// resolution or colour depth writes, raises the rebuild flag and stays; an index past 0 and 1 of the
// colour depth changes nothing.
TEST_F(COptionenTest, AnwendenJeAenderung)
{
  struct SFall
  {
    const char * name;
    void (*stelle)(COptionenAnzeiger &);
    bool geschrieben;
    bool neuAufbau;
  };
  using Z = COptionenTestZugang;
  const SFall faelle[] = {
    {"nichts", [](COptionenAnzeiger &) {}, false, false},
    {"Detail", [](COptionenAnzeiger & a) { Z::detail(a).setDefaultWert(0); }, true, false},
    {"Geforce6", [](COptionenAnzeiger & a) { Z::geforce6(a).setDefaultWert(0); }, true, false},
    {"Farbtiefe 2", [](COptionenAnzeiger & a) { Z::farbtiefe(a).setDefaultWert(2); }, false, false},
    {"Farbtiefe", [](COptionenAnzeiger & a) { Z::farbtiefe(a).setDefaultWert(0); }, true, true},
    {"Aufloesung", [](COptionenAnzeiger & a) { Z::aufloesung(a).setDefaultWert(3); }, true, true},
  };
  for (const SFall & f : faelle)
  {
    CHelfer::mAufloesungX = 1024;
    CHelfer::mAufloesungY = 768;
    CHelfer::setDetailStufe(2);
    CHelfer::schalteGlobalesFlagAus("Geforce6");
    CHelfer::schalteGlobalesFlagAus("NiedrigeFarbtiefe");
    CPavrinManager::setAufloesungGeaendert(false);
    COptionenAnzeiger & a = oeffne();
    konfigurationGeschrieben();
    f.stelle(a);
    wendeAn(a);
    EXPECT_EQ(konfigurationGeschrieben(), f.geschrieben) << f.name;
    EXPECT_EQ(CPavrinManager::getAufloesungGeaendert(), f.neuAufbau) << f.name;
    EXPECT_EQ(menue(), f.neuAufbau ? CHauptMenueHinterGurndUndSteuerung::mcOptionenMenue
                                   : CHauptMenueHinterGurndUndSteuerung::mcHauptMenue)
      << f.name;
    steuerung.reset();
  }
  EXPECT_EQ(CHelfer::mAufloesungX, 1280);
  EXPECT_EQ(CHelfer::mAufloesungY, 960);
}

// A resolution the list lacks shows as 800 x 600; applying switches to it, saves and rebuilds. The
// cancel button goes back to the main menu.
TEST_F(COptionenTest, UnbekannteAufloesungUndAbbrechen)
{
  CHelfer::mAufloesungX = 1600;
  CHelfer::mAufloesungY = 1200;
  COptionenAnzeiger & a = oeffne();
  konfigurationGeschrieben();
  wendeAn(a);
  EXPECT_EQ(CHelfer::mAufloesungX, 800);
  EXPECT_EQ(CHelfer::mAufloesungY, 600);
  EXPECT_TRUE(konfigurationGeschrieben());
  EXPECT_TRUE(CPavrinManager::getAufloesungGeaendert());

  // The main menu's settings entry is live and opens this screen; cancel leads back.
  steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
  auto * haupt = steuerung->getAktuellerScreen();
  ASSERT_NE(haupt, nullptr);
  haupt->wechsleMenue(CHauptMenueHinterGurndUndSteuerung::mcOptionenMenue);
  auto * optionen = dynamic_cast<COptionenMenue *>(steuerung->getAktuellerScreen());
  ASSERT_NE(optionen, nullptr);
  optionen->getEreignisMenueWechsel().feuern(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
  EXPECT_EQ(menue(), CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
}

namespace
{
struct SOptionenTasten : KTasten
{
  static constexpr int enter = mcTC_Enter;
  static constexpr int esc = mcTC_ESC;
};
} // namespace

// The keys a player tries first: Enter applies what the spinners show, Escape leaves without it.
TEST_F(COptionenTest, EnterWendetAnEscapeBrichtAb)
{
  struct SFall
  {
    int taste;
    int detailDanach;
    bool geschrieben;
  };
  for (const SFall & f : {SFall{SOptionenTasten::enter, 0, true}, SFall{SOptionenTasten::esc, 2, false}})
  {
    CHelfer::mAufloesungX = 1024;
    CHelfer::mAufloesungY = 768;
    CHelfer::setDetailStufe(2);
    COptionenAnzeiger & a = oeffne();
    konfigurationGeschrieben();
    COptionenTestZugang::detail(a).setDefaultWert(0);
    // Down in one frame, up in the next: a button acts as it is let go.
    tastatur.gehalten = {f.taste};
    tastatur.gerade = {f.taste};
    CTastaturZustand t(&tastatur);
    steuerung->verteileTastaturEingabe(&t);
    tastatur.gehalten.clear();
    tastatur.gerade.clear();
    steuerung->verteileTastaturEingabe(&t);
    EXPECT_EQ(menue(), CHauptMenueHinterGurndUndSteuerung::mcHauptMenue) << f.taste;
    EXPECT_EQ(CHelfer::getDetailStufe(), f.detailDanach) << f.taste;
    EXPECT_EQ(konfigurationGeschrieben(), f.geschrieben) << f.taste;
    steuerung.reset();
  }
}

namespace
{
std::string optionenMitgelieferteSpinDaten()
{
  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) /
                      "data/global/data/config/vorgaben/SpinButtonDaten.cfg",
                    std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

class COptionenMitgelieferteDatenTest : public CStartBildschirmTestBasis
{
protected:
  COptionenMitgelieferteDatenTest() : CStartBildschirmTestBasis(optionenMitgelieferteSpinDaten()) {}
};
} // namespace

// The shipped value lists hold one entry for every index the screen gives a meaning: three detail
// levels, five resolutions, two colour depths, two "Geforce6" states, eleven volumes.
TEST_F(COptionenMitgelieferteDatenTest, ListenPassenZuDenIndizes)
{
  baueSteuerung();
  steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcOptionenMenue);
  auto * menue = dynamic_cast<COptionenMenue *>(steuerung->getAktuellerScreen());
  ASSERT_NE(menue, nullptr);
  COptionenAnzeiger & a = *menue->getAnzeiger();
  using Z = COptionenTestZugang;
  EXPECT_EQ(Z::detail(a).getAnzahlWerte(), 3);
  EXPECT_EQ(Z::aufloesung(a).getAnzahlWerte(), COptionenAnzeiger::mcAnzahlAufloesungen);
  EXPECT_EQ(Z::farbtiefe(a).getAnzahlWerte(), 2);
  EXPECT_EQ(Z::geforce6(a).getAnzahlWerte(), 2);
  EXPECT_EQ(Z::musik(a).getAnzahlWerte(), 11);
  EXPECT_EQ(Z::sound(a).getAnzahlWerte(), 11);
}
