// Every consumer of keys takes them through the one door: the keyboard handler's ordered key states,
// handed through the view tree by the input facade. The list of consumers is held against the source
// files that ask about keys, and each consumer is played through the real handler with keys sent as the
// window system sends them: a burst of taps between two frames acts as often as the same taps one per
// frame, and a held key acts as the consumer's rule says.

#include "app/tests/SpielAnwendungTestHilfen.h"
#include "foundation/CLog.h"
#include "foundation/tests/TestOrdner.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/CTastenVerbraucher.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/core/ISimulationIntern.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace
{
// The logical keys the probes tap.
struct SVerbraucherTasten : KTasten
{
  using KTasten::mcTC_a;
  using KTasten::mcTC_Backspace;
  using KTasten::mcTC_Enter;
  using KTasten::mcTC_ESC;
  using KTasten::mcTC_LangsamesRechtsScrollen;
  using KTasten::mcTC_Shift;
  using KTasten::mcTC_SofortBeenden;
  using KTasten::mcTC_StartScreen_FreiesSpiel;
  using KTasten::mcTC_Tukan_Speichern;
  using KTasten::mcTC_ZoomIn;
};
using TVT = SVerbraucherTasten;

// Words that ask about keys, and words that read them past the door.
const char * const cFragen[] = {"istTasteGedrueckt(", "wurdeTasteGeradeGedrueckt(", "wurdeTasteGeradeLosgelassen(",
                                "getGetippterText("};
const char * const cVorbei[] = {"SDL_KEYDOWN",
                                "SDL_KEYUP",
                                "SDL_TEXTINPUT",
                                "SDL_GetKeyboardState",
                                "SDL_GetModState",
                                "getTastaturVerarbeiter(",
                                "->verarbeiteDITastatur("};

bool enthaelt(const std::string & text, const char * wort) { return text.find(wort) != std::string::npos; }

// The product's source files, from the source root: no tests, no build trees, no data.
std::vector<std::string> quellDateien()
{
  namespace fs = std::filesystem;
  const fs::path wurzel = FERIANT_QUELLVERZEICHNIS;
  std::vector<std::string> dateien;
  for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it)
  {
    const std::string name = it->path().filename().string();
    if (it->is_directory() &&
        (name == "tests" || name == "data" || name == "cmake" || name.starts_with("build") || name.starts_with(".")))
    {
      it.disable_recursion_pending();
      continue;
    }
    const std::string endung = it->path().extension().string();
    if (it->is_regular_file() && (endung == ".cpp" || endung == ".h"))
      dateien.push_back(fs::relative(it->path(), wurzel).generic_string());
  }
  std::sort(dateien.begin(), dateien.end());
  return dateien;
}

std::string lies(const std::string & datei)
{
  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / datei, std::ios::binary);
  std::ostringstream text;
  text << ein.rdbuf();
  return text.str();
}

// The film programs play on their own, without the game's input: any key ends a film.
bool istFilmProgramm(const std::string & datei) { return datei.starts_with("app/filme/"); }
} // namespace

TEST(TastenVerbraucherVerzeichnisTest, JedeDateiDieNachTastenFragtIstVerzeichnetUndGehtDurchDieTuer)
{
  const auto & tuer = CTastenVerbraucher::tuerDateien();
  const auto istTuer = [&](const std::string & datei)
  { return std::find(tuer.begin(), tuer.end(), datei) != tuer.end(); };
  const auto istVerzeichnet = [](const std::string & datei)
  {
    const auto & alle = CTastenVerbraucher::alle();
    return std::any_of(alle.begin(), alle.end(), [&](const STastenVerbraucher & v) { return v.datei == datei; });
  };
  const std::vector<std::string> dateien = quellDateien();
  ASSERT_GT(dateien.size(), 500u) << "Quellbaum nicht gefunden";
  for (const std::string & datei : dateien)
  {
    if (istTuer(datei) || istFilmProgramm(datei))
      continue;
    const std::string text = lies(datei);
    for (const char * wort : cVorbei)
    {
      EXPECT_FALSE(enthaelt(text, wort)) << datei << " liest Tasten an der Tuer vorbei (" << wort << ")";
    }
    const bool fragt =
      std::any_of(std::begin(cFragen), std::end(cFragen), [&](const char * w) { return enthaelt(text, w); });
    if (fragt && datei.ends_with(".cpp"))
    {
      EXPECT_TRUE(istVerzeichnet(datei)) << datei
                                         << " fragt nach Tasten, steht aber nicht unter den Tastenverbrauchern";
    }
  }
  // The list stays true to the code: every entry's file asks about keys.
  for (const STastenVerbraucher & v : CTastenVerbraucher::alle())
  {
    const std::string text = lies(v.datei);
    EXPECT_TRUE(std::any_of(std::begin(cFragen), std::end(cFragen), [&](const char * w) { return enthaelt(text, w); }))
      << v.name << ": " << v.datei << " fragt nach keiner Taste";
  }
}

namespace
{
// Counts the times a menu was asked to go back.
class CZaehlMenue : public AUnterMenue
{
public:
  explicit CZaehlMenue(const CViewRechteck & r) : AUnterMenue(r) {}
  bool kannZurueck() const override { return true; }
  void geheZurueck() override { ++mZurueck; }
  int mZurueck = 0;
};
} // namespace

class TastenVerbraucherTest : public CSpielAnwendungTestBasis
{
public:
  // One consumer, fresh on the running game: what a player would see of it, and its key.
  class AProbe
  {
  public:
    virtual ~AProbe() = default;
    virtual std::string zustand() = 0;
    // The text the window system types with the key, for an entry field.
    virtual const char * text() const { return nullptr; }
    // While a key is held, between two frames: what else the game does meanwhile.
    virtual void zwischenDenFrames() {}
  };
  using TFabrik = std::function<std::unique_ptr<AProbe>(TastenVerbraucherTest &)>;
  struct SFall
  {
    const char * verbraucher;
    int taste;
    TFabrik fabrik;
  };

protected:
  void SetUp() override
  {
    ASSERT_TRUE(gestartet);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    mpTastatur = new CDITastaturVerarbeiter(mpDirectInput, nullptr, nullptr);
    mpEingabe = std::make_unique<CEingabe>(new CSzTestMaus, mpTastatur);
    mpEingabe->setView(&oberflaeche());
    CLog::setEmpfaenger([this](CLog::EStufe, const std::string & zeile) { mLog.push_back(zeile); });
    CPfadeVerzeichnis::setzeUm("%Spielstaende%", mSpeicher.pfad().string() + "/");
  }
  void TearDown() override
  {
    CLog::setEmpfaenger({});
    mpEingabe.reset();
    if (mpDirectInput != nullptr)
      mpDirectInput->Release();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    CPavrinManager::setSpielZuende(false);
    CHelfer::schalteGlobalesFlagAus("SpeichernDisablen");
  }

public:
  // The physical keys of the logical key's first combination, modifiers first as they are listed.
  static std::vector<SDL_Scancode> physisch(int taste)
  {
    for (const auto & a : CDITastaturVerarbeiter::getZeile(taste))
    {
      if (a[0] == 0 || a[0] == 0xFE)
        continue;
      std::vector<SDL_Scancode> tasten;
      for (std::size_t i = 0; i < 4 && a[i] != 0xFF; ++i)
        for (int s = 1; s < SDL_NUM_SCANCODES; ++s)
          if (dikAusSDLScancode(s) == a[i])
          {
            tasten.push_back(static_cast<SDL_Scancode>(s));
            break;
          }
      return tasten;
    }
    return {};
  }
  static void sende(SDL_Scancode taste, bool unten)
  {
    SDL_Event e{};
    e.type = unten ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = unten ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = taste;
    SDL_PushEvent(&e);
  }
  static void tippe(const char * text)
  {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
  }
  static void druecke(int taste, const char * text)
  {
    for (SDL_Scancode s : physisch(taste))
      sende(s, true);
    if (text != nullptr)
      tippe(text);
  }
  static void lasseLos(int taste)
  {
    const std::vector<SDL_Scancode> tasten = physisch(taste);
    for (auto s = tasten.rbegin(); s != tasten.rend(); ++s)
      sende(*s, false);
  }
  // The program's passes until every key state that waited has been handed on.
  void frames()
  {
    for (int i = 0; i < 6; ++i)
    {
      mpEingabe->verarbeiteDI();
      mpEingabe->bearbeiteEingabe();
    }
  }
  int logZeilen(const char * wort) const
  {
    return static_cast<int>(
      std::count_if(mLog.begin(), mLog.end(), [&](const std::string & z) { return enthaelt(z, wort); }));
  }

  static const std::vector<SFall> & faelle();

protected:
  IDirectInput8A * mpDirectInput = nullptr;
  CDITastaturVerarbeiter * mpTastatur = nullptr; // owned by the facade
  std::unique_ptr<CEingabe> mpEingabe;
  std::vector<std::string> mLog;
  CTestOrdner mSpeicher; // where the saves go
};

namespace
{
using AProbe = TastenVerbraucherTest::AProbe;

class CEreignisZaehler : public CEreignisVerbindung1<bool>
{
public:
  void aufrufen(bool an) override { (an ? mAn : mAus)++; }
  std::string text() const { return std::to_string(mAn) + "/" + std::to_string(mAus); }
  int mAn = 0;
  int mAus = 0;
};

// A view of the probe's own on the surface, removed again when the probe ends.
template <class TView> class CViewProbe : public AProbe
{
public:
  CViewProbe(CSpieloberflaeche & oberflaeche, TView * view) : mOberflaeche(oberflaeche), mpView(view)
  {
    mOberflaeche.fuegeZu(view);
  }
  ~CViewProbe() override { mOberflaeche.entferne(mpView); }

protected:
  CEreignisZaehler mZaehler; // outlives the view, which may still report as it goes
  CSpieloberflaeche & mOberflaeche;
  TView * mpView;
};

class CKnopfProbe : public CViewProbe<CKnopf>
{
public:
  explicit CKnopfProbe(CSpieloberflaeche & o)
    : CViewProbe(o, new CKnopf(CViewRechteck(CRechteck(700, 10, 40, 20)), "normal.png", "an.png",
                               TVT::mcTC_StartScreen_FreiesSpiel, true, false))
  {
    mpView->getEreignisAenderungSchaltZustand().anmelden(&mZaehler);
  }
  ~CKnopfProbe() override { mpView->getEreignisAenderungSchaltZustand().abmelden(&mZaehler); }
  std::string zustand() override { return this->mZaehler.text() + (mpView->getSchaltZustand() ? " unten" : " oben"); }
};

class CSchalterProbe : public CViewProbe<CSchalter>
{
public:
  static CSchalter * neu()
  {
    CViewRechteck r(CRechteck(700, 40, 40, 20));
    return new CSchalter(r, "normal.png", "an.png", TVT::mcTC_StartScreen_FreiesSpiel, false);
  }
  explicit CSchalterProbe(CSpieloberflaeche & o) : CViewProbe(o, neu())
  {
    mpView->getEreignisAenderungSchaltZustand().anmelden(&mZaehler);
  }
  ~CSchalterProbe() override { mpView->getEreignisAenderungSchaltZustand().abmelden(&mZaehler); }
  std::string zustand() override { return mZaehler.text() + (mpView->getSchaltZustand() ? " an" : " aus"); }
};

class CRadioProbe : public CViewProbe<CRadioGruppe>
{
public:
  explicit CRadioProbe(CSpieloberflaeche & o)
    : CViewProbe(o, new CRadioGruppe(CRechteck(600, 70, 100, 20), "leer.png", false))
  {
    mpView->erstelleSchalter(CViewRechteck(CRechteck(0, 0, 40, 20)), "normal.png", "an.png", TVT::mcTC_NichtBelegt,
                             nullptr);
    mpSchalter = mpView->erstelleSchalter(CViewRechteck(CRechteck(50, 0, 40, 20)), "normal.png", "an.png",
                                          TVT::mcTC_StartScreen_FreiesSpiel, &mZaehler);
  }
  std::string zustand() override { return mZaehler.text() + (mpSchalter->getSchaltZustand() ? " an" : " aus"); }
  CRadioSchalter * mpSchalter = nullptr;
};

class CMenueProbe : public CViewProbe<CZaehlMenue>
{
public:
  explicit CMenueProbe(CSpieloberflaeche & o) : CViewProbe(o, new CZaehlMenue(CViewRechteck(CRechteck(0, 0, 200, 200))))
  {
  }
  std::string zustand() override { return std::to_string(mpView->mZurueck); }
};

// An entry field with the focus, as the lobby's name field: what it holds and how often it gave the
// focus back.
class CFeldProbe : public CViewProbe<CTastaturEingabeFeld>
{
public:
  static CTastaturEingabeFeld * neu()
  {
    CRechteck r(100, 100, 300, 24);
    return new CTastaturEingabeFeld(r, 0xFFFFFFFFu, 0u, 0x1111u);
  }
  CFeldProbe(CSpieloberflaeche & o, const char * zeichen)
    : CViewProbe(o, neu()), mZeichen(zeichen),
      mBehandler(std::make_unique<CEreignisBehandler1<CFeldProbe, CTView *>>(this, &CFeldProbe::wennFokusWeg))
  {
    mpView->setText(L"abcdefgh");
    mpView->bekommeDenFokus();
    mpView->AnmeldenAnFocusGehtVerloren(mBehandler.get());
  }
  ~CFeldProbe() override { mpView->AbmeldenVonFocusGehtVerloren(mBehandler.get()); }
  std::string zustand() override
  {
    return CHelfer::wstring2string(mpView->getEingabeText()) + (mpView->hatDenFokus() ? " Fokus " : " frei ") +
           std::to_string(mFokusWeg);
  }
  const char * text() const override { return mZeichen; }
  void wennFokusWeg(CTView *) { ++mFokusWeg; }
  const char * mZeichen;
  int mFokusWeg = 0;
  std::unique_ptr<CEreignisBehandler1<CFeldProbe, CTView *>> mBehandler;
};

// The running game's surface: the open menu, the tool mode, the view's position and zoom target, what
// the log says of saving, and whether the program is to end.
class COberflaechenProbe : public AProbe
{
public:
  COberflaechenProbe(TastenVerbraucherTest & test, CSpielZustand & z, bool weiterLaufen)
    : mTest(test), mZustand(z), mWeiterLaufen(weiterLaufen)
  {
    mZustand.schliesseOffenesMenue();
    mZustand.setSpielAnsichtsPosition(CIntvector2D(4000, 4000));
    mZustand.setZoomfaktorSpielansicht(0.0f); // the closest zoom: every step out shows
  }
  std::string zustand() override
  {
    std::ostringstream aus;
    aus << "Menue " << mZustand.getOffenesMenue() << " Modus " << mZustand.getSpielMenueModus()->getSpielAnsichtsModus()
        << " bei " << mZustand.getSpielansichtsPosition().getX() << "," << mZustand.getSpielansichtsPosition().getY()
        << " Zoom " << mZustand.getZielZoomfaktor() << " gespeichert " << mTest.logZeilen("Spielstand gespeichert")
        << " abgelehnt " << mTest.logZeilen("Speichern abgelehnt") << " Ende " << CPavrinManager::getSpielZuende();
    return aus.str();
  }
  void zwischenDenFrames() override
  {
    if (mWeiterLaufen)
      CSLSimulation::getSimulation().schritt();
  }

private:
  TastenVerbraucherTest & mTest;
  CSpielZustand & mZustand;
  bool mWeiterLaufen;
};

} // namespace

const std::vector<TastenVerbraucherTest::SFall> & TastenVerbraucherTest::faelle()
{
  const auto ansicht = [](bool weiter, bool verboten) -> TFabrik
  {
    return [=](TastenVerbraucherTest & t) -> std::unique_ptr<AProbe>
    {
      if (verboten)
        CHelfer::schalteGlobalesFlagEin("SpeichernDisablen");
      return std::make_unique<COberflaechenProbe>(t, t.zustand(), weiter);
    };
  };
  const auto view = [](auto machen) -> TFabrik
  {
    return [=](TastenVerbraucherTest & t) -> std::unique_ptr<AProbe> { return machen(t.oberflaeche()); };
  };
  static const std::vector<SFall> alle = {
    {"Programm.SofortBeenden", TVT::mcTC_SofortBeenden, ansicht(false, false)},
    {"Maus.Modifikatoren", TVT::mcTC_Shift, nullptr},
    {"Menue.Escape", TVT::mcTC_ESC, view([](CSpieloberflaeche & o) { return std::make_unique<CMenueProbe>(o); })},
    {"Knopf.Taste", TVT::mcTC_StartScreen_FreiesSpiel,
     view([](CSpieloberflaeche & o) { return std::make_unique<CKnopfProbe>(o); })},
    {"Schalter.Taste", TVT::mcTC_StartScreen_FreiesSpiel,
     view([](CSpieloberflaeche & o) { return std::make_unique<CSchalterProbe>(o); })},
    {"RadioSchalter.Taste", TVT::mcTC_StartScreen_FreiesSpiel,
     view([](CSpieloberflaeche & o) { return std::make_unique<CRadioProbe>(o); })},
    {"EingabeFeld.Zeichen", TVT::mcTC_a,
     view([](CSpieloberflaeche & o) { return std::make_unique<CFeldProbe>(o, "a"); })},
    {"EingabeFeld.Loeschen", TVT::mcTC_Backspace,
     view([](CSpieloberflaeche & o) { return std::make_unique<CFeldProbe>(o, nullptr); })},
    {"EingabeFeld.Escape", TVT::mcTC_ESC,
     view([](CSpieloberflaeche & o) { return std::make_unique<CFeldProbe>(o, nullptr); })},
    {"EingabeFeld.Enter", TVT::mcTC_Enter,
     view([](CSpieloberflaeche & o) { return std::make_unique<CFeldProbe>(o, nullptr); })},
    {"SpielAnsicht.SpeichernVerboten", TVT::mcTC_Tukan_Speichern, ansicht(false, true)},
    {"Spieloberflaeche.Escape", TVT::mcTC_ESC, ansicht(false, false)},
    {"Spieloberflaeche.Speichern", TVT::mcTC_Tukan_Speichern, ansicht(false, false)},
    {"Spieloberflaeche.Zoom", TVT::mcTC_ZoomIn, ansicht(false, false)},
    {"Spieloberflaeche.Scrollen", TVT::mcTC_LangsamesRechtsScrollen, ansicht(true, false)},
  };
  return alle;
}

// For every consumer of the list: one tap acts; a burst of taps between two frames acts as the same taps
// one per frame; a key held over several frames acts as the consumer's rule says. A consumer that takes
// a burst for one press, or a held key for many, fails here, as does one entered without a case.
TEST_F(TastenVerbraucherTest, JederVerbraucherNimmtJedenTapUndHaeltSeineRegel)
{
  // Even, so that a key that switches something on and off ends where it began only if no tap was lost.
  constexpr int cTaps = 4;
  for (const STastenVerbraucher & v : CTastenVerbraucher::alle())
  {
    SCOPED_TRACE(v.name);
    const auto fall =
      std::find_if(faelle().begin(), faelle().end(), [&](const SFall & f) { return v.name == f.verbraucher; });
    ASSERT_NE(fall, faelle().end()) << "kein Fall fuer den Tastenverbraucher " << v.name;
    ASSERT_FALSE(physisch(fall->taste).empty());
    if (v.regel == ETastenRegel::NurSolangeGehalten)
      continue; // below, with the mouse that asks
    const auto spiele = [&](const std::function<void(AProbe &)> & spiel)
    {
      mLog.clear();
      CPavrinManager::setSpielZuende(false);
      std::unique_ptr<AProbe> p = fall->fabrik(*this);
      frames();
      spiel(*p);
      std::string ergebnis = p->zustand();
      p.reset();
      CHelfer::schalteGlobalesFlagAus("SpeichernDisablen");
      return ergebnis;
    };
    const auto taps = [&](AProbe & p, int anzahl, bool jeFrame)
    {
      for (int i = 0; i < anzahl; ++i)
      {
        druecke(fall->taste, p.text());
        lasseLos(fall->taste);
        if (jeFrame)
          frames();
      }
      frames();
    };
    std::string waehrend;
    const std::string anfang = spiele([](AProbe &) {});
    const std::string einer = spiele([&](AProbe & p) { taps(p, 1, true); });
    const std::string langsam = spiele([&](AProbe & p) { taps(p, cTaps, true); });
    const std::string schnell = spiele([&](AProbe & p) { taps(p, cTaps, false); });
    const std::string gehalten = spiele(
      [&](AProbe & p)
      {
        druecke(fall->taste, p.text());
        for (int i = 0; i < 4; ++i)
        {
          frames();
          p.zwischenDenFrames();
        }
        frames();
        waehrend = p.zustand();
        lasseLos(fall->taste);
        frames();
      });
    EXPECT_NE(einer, anfang) << "ein Tap wirkt nicht";
    EXPECT_EQ(schnell, langsam) << "Taps schneller als die Frames wirken anders als einzeln";
    switch (v.regel)
    {
    case ETastenRegel::EinmalProDruck:
      EXPECT_EQ(gehalten, einer) << "eine gehaltene Taste wirkt nicht genau einmal";
      break;
    case ETastenRegel::WeiterSolangeGehalten:
      EXPECT_NE(gehalten, einer) << "eine gehaltene Taste wirkt nicht weiter";
      break;
    case ETastenRegel::BeimLoslassen:
      EXPECT_EQ(waehrend, anfang) << "wirkt schon vor dem Loslassen";
      EXPECT_EQ(gehalten, einer);
      break;
    case ETastenRegel::NurSolangeGehalten:
      break;
    }
  }
}

// The modifiers count while they are held: a mouse state made while Shift is down says so, one made
// after it was let go does not, and a tap of Shift alone leaves nothing behind.
TEST_F(TastenVerbraucherTest, ModifikatorenGeltenNurSolangeSieGehaltenWerden)
{
  const auto shift = [&] { return CMausZustand(mpTastatur).istSHIFTGedrueckt(); };
  druecke(TVT::mcTC_Shift, nullptr);
  frames();
  EXPECT_TRUE(shift());
  lasseLos(TVT::mcTC_Shift);
  frames();
  EXPECT_FALSE(shift());
  for (int i = 0; i < 3; ++i)
  {
    druecke(TVT::mcTC_Shift, nullptr);
    lasseLos(TVT::mcTC_Shift);
  }
  frames();
  EXPECT_FALSE(shift());
}
