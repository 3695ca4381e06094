// A refusal notice is drawn where its place says, in windows of several sizes on the shipped beach
// map: the frame read back after the notice differs from the frame before it exactly on the notice's
// rectangle, its dark ground filling it, and nowhere else. Over pointer places beside and on the
// minimap, in an open window, beside the builder's window (clear of it), at the bottom edge, where a
// long reason grows upwards, and drawn at random: a notice moved after it was made, or covered by what it should stand over, fails it.
// The frames are kept in the test reports' folder "hinweis_orte".

#include "app/CSpieloberflaeche.h"
#include "app/CUebersichtskarte.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/views/CGUITakt.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
class HinweisOrtDisplayTest : public CSpielFensterDisplayTestBasis,
                              public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
  HinweisOrtDisplayTest()
    : CSpielFensterDisplayTestBasis("HinweisOrt", "%Szenarien%freiesspiel_strand.dat", GetParam().first,
                                    GetParam().second),
      mBreite(GetParam().first), mHoehe(GetParam().second)
  {
    mBerichtsOrdner = "hinweis_orte";
  }

  void SetUp() override
  {
    CSpielFensterDisplayTestBasis::SetUp();
    // The screen the game's texts are laid out for, as the program sets it from its settings.
    mVorher = {CHelfer::mAufloesungX, CHelfer::mAufloesungY};
    CHelfer::setAufloesung(mBreite, mHoehe);
  }
  void TearDown() override
  {
    CHelfer::setAufloesung(mVorher.first, mVorher.second);
    CSpielFensterDisplayTestBasis::TearDown();
  }

  static constexpr std::uint32_t rot = 0xFFFF4040u;

  std::vector<D3DCOLOR> frame(const std::string & name)
  {
    return bild((name + "_" + std::to_string(mBreite) + "x" + std::to_string(mHoehe)).c_str());
  }
  // A frame once the screen stands still: the drawers fill their lists over the first frames, and a
  // window just opened builds its page.
  std::vector<D3DCOLOR> ruhigesFrame(const std::string & name)
  {
    std::vector<D3DCOLOR> letztes = frame(name);
    for (int i = 0; i < 50; ++i)
    {
      std::vector<D3DCOLOR> naechstes = frame(name);
      const bool steht = naechstes == letztes;
      letztes = std::move(naechstes);
      if (steht)
        break;
    }
    return letztes;
  }
  // The game's own clock until every notice has risen and gone.
  bool leereHinweise()
  {
    for (int i = 0; i < 5000 && !spielAnsicht().getAufsteigendeTexte().empty(); ++i)
      manager->getTaktManager().schritt();
    return spielAnsicht().getAufsteigendeTexte().empty();
  }
  CRechteck aufDemSchirm(CTView & view)
  {
    const CIntvector2D mitte = mitteAufDemSchirm(view);
    return CRechteck(mitte.getX() - view.getBreite() / 2, mitte.getY() - view.getHoehe() / 2, view.getBreite(),
                     view.getHoehe());
  }
  static bool ueberlappen(const CRechteck & a, const CRechteck & b)
  {
    return a.getPositionX() < b.getPositionX() + b.getBreite() && b.getPositionX() < a.getPositionX() + a.getBreite() &&
           a.getPositionY() < b.getPositionY() + b.getHoehe() && b.getPositionY() < a.getPositionY() + a.getHoehe();
  }

  // Shows one notice on a still screen and compares the frames before and after it: what changed is
  // the notice's rectangle, within a pixel, and most of it (the ground is drawn under the words). The
  // notice's rectangle on screen is handed back.
  CRechteck pruefeOrt(const std::string & name, const std::function<void()> & zeige)
  {
    SCOPED_TRACE(name);
    EXPECT_TRUE(leereHinweise());
    const std::vector<D3DCOLOR> vorher = ruhigesFrame(name + "_vorher");
    zeige();
    const auto & texte = spielAnsicht().getAufsteigendeTexte();
    if (texte.empty())
    {
      ADD_FAILURE() << "no notice shown";
      return CRechteck(0, 0, 0, 0);
    }
    const CAufsteigenderText & hinweis = *texte.back();
    const CRechteck ansicht = aufDemSchirm(spielAnsicht());
    const CRechteck ort(ansicht.getPositionX() + hinweis.getPositionX(), ansicht.getPositionY() + hinweis.getPositionY(),
                        hinweis.getBreite(), hinweis.getHoehe());
    const std::vector<D3DCOLOR> nachher = frame(name);
    EXPECT_EQ(vorher.size(), nachher.size());
    int links = mBreite, oben = mHoehe, rechts = -1, unten = -1, anders = 0;
    for (int y = 0; y < mHoehe; ++y)
      for (int x = 0; x < mBreite; ++x)
      {
        const auto i = static_cast<std::size_t>(y * mBreite + x);
        if (i >= vorher.size() || i >= nachher.size() || vorher[i] == nachher[i])
          continue;
        ++anders;
        links = std::min(links, x);
        oben = std::min(oben, y);
        rechts = std::max(rechts, x);
        unten = std::max(unten, y);
      }
    // What of the rectangle lies on the screen.
    const int sl = std::max(0, ort.getPositionX()), so = std::max(0, ort.getPositionY());
    const int sr = std::min(mBreite, ort.getPositionX() + ort.getBreite()) - 1;
    const int su = std::min(mHoehe, ort.getPositionY() + ort.getHoehe()) - 1;
    const std::string wo = " notice at " + std::to_string(ort.getPositionX()) + "," + std::to_string(ort.getPositionY()) +
                           " " + std::to_string(ort.getBreite()) + "x" + std::to_string(ort.getHoehe()) +
                           ", drawn " + std::to_string(links) + "," + std::to_string(oben) + " to " +
                           std::to_string(rechts) + "," + std::to_string(unten);
    EXPECT_EQ(ort.getPositionX(), sl) << "inside the screen:" << wo;
    EXPECT_EQ(ort.getPositionY(), so) << "inside the screen:" << wo;
    EXPECT_LE(ort.getPositionY() + ort.getHoehe(), mHoehe) << "inside the screen:" << wo;
    EXPECT_LE(std::abs(links - sl), 1) << wo;
    EXPECT_LE(std::abs(oben - so), 1) << wo;
    EXPECT_LE(std::abs(rechts - sr), 1) << wo;
    EXPECT_LE(std::abs(unten - su), 1) << wo;
    EXPECT_GE(anders, (sr - sl + 1) * (su - so + 1) * 4 / 5) << "the ground fills it:" << wo;
    return ort;
  }

  const int mBreite;
  const int mHoehe;
  std::pair<int, int> mVorher{0, 0};
};

const std::wstring cKurz = L"Zu weit vom B\u00FCro";
const std::wstring cLang =
  L"Bauarbeiter 2 kann diesen Bauplatz nicht erreichen: Die R\u00F6hre dorthin ist geflutet. Setzen Sie eine "
  L"Schleuse auf ihr offenes Ende, dann l\u00E4uft das Wasser ab und der Weg ist wieder frei";
} // namespace

TEST_P(HinweisOrtDisplayTest, HinweisStehtWoErGemessenIst)
{
  zustand().schliesseOffenesMenue(); // the game opens with the victory window
  CSpielAnsicht & ansicht = spielAnsicht();
  const CRechteck schirm = aufDemSchirm(ansicht);
  const auto inDerAnsicht = [&](int x, int y) { return CIntvector2D(x - schirm.getPositionX(), y - schirm.getPositionY()); };

  // On the minimap, at its left edge and just below it: the notice stands beside it, drawn whole.
  const CRechteck karte = aufDemSchirm(*anwendung->getSpieloberflaeche()->getUebersichtskarte());
  const std::vector<std::pair<const char *, CIntvector2D>> beiDerKarte{
    {"karte_mitte", {karte.getPositionX() + karte.getBreite() / 2, karte.getPositionY() + karte.getHoehe() / 2}},
    {"karte_links", {karte.getPositionX() + 2, karte.getPositionY() + karte.getHoehe() / 3}},
    {"karte_unten", {karte.getPositionX() + karte.getBreite() / 2, karte.getPositionY() + karte.getHoehe() + 40}},
  };
  for (const auto & eintrag : beiDerKarte)
    for (const std::wstring * text : {&cKurz, &cLang})
    {
      const char * name = eintrag.first;
      const CIntvector2D punkt = eintrag.second;
      const CRechteck ort = pruefeOrt(std::string(name) + (text == &cKurz ? "_kurz" : "_lang"),
                                      [&] { ansicht.zeigeHinweis(*text, inDerAnsicht(punkt.getX(), punkt.getY()), rot); });
      EXPECT_FALSE(ueberlappen(ort, karte)) << name << ": beside the minimap";
    }

  // At the bottom edge a long reason grows upwards and stays whole on the screen.
  for (const int x : {10, mBreite / 2, mBreite - 10})
    for (const int vonUnten : {1, 12})
      pruefeOrt("unten_" + std::to_string(x) + "_" + std::to_string(vonUnten),
                [&] { ansicht.zeigeHinweis(cLang, inDerAnsicht(x, mHoehe - vonUnten), rot); });

  // A window open: a refusal in it and a notice for the whole screen stand over it.
  for (const TMenue menue : {MENUE_Tukan, MENUE_Architekt})
  {
    zustand().oeffneMenue(menue);
    ASSERT_EQ(zustand().getOffenesMenue(), menue);
    const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), mBreite, mHoehe);
    const std::string name = "fenster_" + std::to_string(static_cast<int>(menue));
    const CRechteck imFenster = pruefeOrt(name + "_klick", [&] {
      ansicht.zeigeHinweis(cLang, inDerAnsicht(fenster.getPositionX() + fenster.getBreite() / 2,
                                               fenster.getPositionY() + fenster.getHoehe() / 2 + 60),
                           rot);
    });
    EXPECT_TRUE(ueberlappen(imFenster, fenster)) << "the refusal at the pointer stands on the window";
    pruefeOrt(name + "_mitte", [&] { ansicht.zeigeHinweisInDerMitte(cKurz, rot); });
    zustand().schliesseOffenesMenue();
  }

  // The builder's window open beside the map: a refusal for a place on the map beside it, below its
  // heading or above it stands clear of the window, drawn whole.
  {
    const COberMenueEintrag & eintrag = stelleBauarbeiterEinMitFenster();
    ASSERT_NE(eintrag.mpOberMenue, nullptr);
    const CRechteck fenster = aufDemSchirm(*eintrag.mpOberMenue);
    ASSERT_GT(fenster.getPositionX(), 40);
    const std::vector<std::pair<const char *, CIntvector2D>> nebenDemFenster{
      {"fenster_links_kopf", {fenster.getPositionX() - 15, fenster.getPositionY() + 25}},
      {"fenster_links_mitte", {fenster.getPositionX() - 4, fenster.getPositionY() + fenster.getHoehe() / 3}},
      {"fenster_darueber", {fenster.getPositionX() + fenster.getBreite() / 2, std::max(2, fenster.getPositionY() - 8)}},
      {"fenster_darunter", {fenster.getPositionX() + fenster.getBreite() / 3,
                            std::min(mHoehe - 2, fenster.getPositionY() + fenster.getHoehe() + 30)}},
    };
    for (const auto & [name, punkt] : nebenDemFenster)
      for (const std::wstring * text : {&cKurz, &cLang})
      {
        if (fenster.istIntvector2DInRechteck(punkt))
          continue;
        const CRechteck ort = pruefeOrt(std::string(name) + (text == &cKurz ? "_kurz" : "_lang"), [&, p = punkt] {
          ansicht.zeigeHinweis(*text, inDerAnsicht(p.getX(), p.getY()), rot);
        });
        EXPECT_FALSE(ueberlappen(ort, fenster)) << name << ": clear of the window";
      }
    zustand().schliesseOffenesMenue();
  }

  // A footpath dragged from the map onto the minimap's top right and let go there: the word that the
  // drag was cancelled stands beside the minimap, whole, as every other notice does, wherever on the
  // map the drag began. The pointer takes the same way before the frame the notice is compared with,
  // so that what it leaves behind on the map is the same in both.
  stelleBauarbeiterEinMitFenster();
  zustand().setSpielAnsichtsModus(SAM_FusswegBauen, nullptr);
  stelleSdlEingabeEin();
  const auto zeigerNach = [&](const CIntvector2D & p) {
    schiebeMausBewegung(p);
    eingabe->verarbeiteDI();
    eingabe->bearbeiteEingabe();
  };
  const CIntvector2D obenRechts(karte.getPositionX() + karte.getBreite() - 4, karte.getPositionY() + 4);
  const std::vector<CIntvector2D> anfaenge{
    {karte.getPositionX() - 40, karte.getPositionY() + 10},
    {karte.getPositionX() - 120, karte.getPositionY() + karte.getHoehe() + 60},
    {karte.getPositionX() / 2, karte.getPositionY() + 20},
  };
  for (std::size_t i = 0; i < anfaenge.size(); ++i)
  {
    const CIntvector2D anfang = anfaenge[i];
    zeigerNach(anfang);
    zeigerNach(obenRechts);
    const CRechteck ort = pruefeOrt("gezogen_" + std::to_string(i), [&] {
      zeigerNach(anfang);
      schiebeMausKnopf(true);
      zeigerNach(anfang + (obenRechts - anfang) / 2.0f);
      zeigerNach(obenRechts);
      schiebeMausKnopf(false);
      zeigerNach(obenRechts);
      zeigerNach(anfang);
      zeigerNach(obenRechts);
    });
    const auto & texte = spielAnsicht().getAufsteigendeTexte();
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.back()->getText(), L"Abgebrochen: au\u00DFerhalb der Karte losgelassen");
    EXPECT_FALSE(ueberlappen(ort, karte)) << "gezogen_" << i << ": beside the minimap";
  }
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  zustand().schliesseOffenesMenue();

  // Anywhere else.
  std::mt19937 zufall(static_cast<unsigned>(mBreite * 7 + mHoehe));
  for (int i = 0; i < 6; ++i)
  {
    const int x = static_cast<int>(zufall() % static_cast<unsigned>(mBreite));
    const int y = static_cast<int>(zufall() % static_cast<unsigned>(mHoehe));
    pruefeOrt("zufall_" + std::to_string(i),
              [&] { ansicht.zeigeHinweis(i % 2 == 0 ? cKurz : cLang, inDerAnsicht(x, y), rot); });
  }
}

INSTANTIATE_TEST_SUITE_P(Fenstergroessen, HinweisOrtDisplayTest,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}));
