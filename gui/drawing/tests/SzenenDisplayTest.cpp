// The drawable base and the engine on a real drawing device in a window: the exact device calls of
// the render-state sets, the lights and the draw lists, one scene per drawer in the engine's frame,
// and billboards on their plates landing where the camera puts them.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CAufstellerMitRechteckBoden.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"
#include "gui/drawing/tests/SzenenZeichnerTestHilfen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/IUrlaubsWelt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Sets up a real window, graphics engine and device for the scene tests, with a test setting and
// an engine that has no drawers until a test registers some. Two logs are kept apart: aufrufe
// returns the device calls made during an action, while protokoll receives what the logging
// drawers write themselves.
class SzenenDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The file has to be there before the path directory is reset, so that the directory finds
    // this test's entries when it is next used.
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%ConfigDir% = benutzer/config/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("Test", 320, 240, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), 320, 240, 16, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    device = grafik->getDevice();
    // The setting comes before the game state and the engine, and the check below makes sure that
    // it can be reached through the parameter client.
    parameter = std::make_unique<CSimulationsTestStandardParameter>(CIntvector2D(8, 8));
    ASSERT_NE(ASimulationsParameterKlient::getUrlaubsWelt(), nullptr);
    zustand = std::make_unique<CSpielZustand>();
    engine = std::make_unique<CSpielAnsichtsEngine>(*manager);
    // The memory of the last render-state set is shared between drawers and outlives a test.
    // Without this call the first lit set on the new device could be taken as already set and
    // issue nothing.
    ASpielAnsichtsObjekt::vergissRenderZustaende();
    // Empties the factory, so that a frame draws with just the drawers a test registers. TearDown
    // puts the usual ones back.
    CSpielAnsichtsZeichnerFabrik::leere();
  }
  void TearDown() override
  {
    // TearDown also runs when SetUp stopped at a failed assertion, and device may then still be
    // null.
    if (device)
      device->setProtokoll(nullptr);
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    // Taken down in the reverse order of creation. Left to the destructor, the window would go
    // first, being declared last, and protokoll would go before the engine whose drawers refer to
    // it.
    engine.reset();
    zustand.reset();
    parameter.reset();
    manager.reset();
    mFenster.reset();
    // The test setting points file names into its world; later tests look for theirs in their own root.
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
  }
  // A picture on the device filled with one colour.
  CGrafikObjekt3D & bild(int breite, int hoehe, std::uint32_t farbe)
  {
    // The graphics engine hands out a reference and the tests never release the picture. The cast
    // to the 3D type gives access to texture and surface, and throws if the object is of another
    // type.
    IGrafikObjekt & b = grafik->produziereGrafikObjektARGB(breite, hoehe, 0, false);
    b.fuelle(CRechteck(0, 0, breite, hoehe), farbe);
    return dynamic_cast<CGrafikObjekt3D &>(b);
  }
  // The calls written down while the action ran.
  std::vector<std::string> aufrufe(const std::function<void()> & aktion)
  {
    std::vector<std::string> liste;
    device->setProtokoll(&liste);
    aktion();
    // The device must let go of the list before it is returned, since it is a local variable. For
    // the same reason calls of this helper cannot be nested: the inner one would end the outer
    // recording.
    device->setProtokoll(nullptr);
    return liste;
  }

  std::unique_ptr<CPavrinManager> manager;
  // Borrowed from the manager, as is device below through this pointer; neither may be used once
  // the manager is gone.
  CGrafik3D * grafik = nullptr;
  IDirect3DDevice8 * device = nullptr;
  std::unique_ptr<CSimulationsTestStandardParameter> parameter;
  std::unique_ptr<CSpielZustand> zustand;
  std::unique_ptr<CSpielAnsichtsEngine> engine;
  std::vector<std::string> protokoll;

private:
  CTestDatenWurzel mWurzel;
  std::unique_ptr<CProgrammFenster> mFenster;
};

using TSzAufrufe = std::vector<std::string>;
} // namespace

TEST_F(SzenenDisplayTest, RenderZustandsSaetzeMitGemerktemBeleuchtetenSatz)
{
  CSzProtokollZeichner z("Z", protokoll);
  // Shared tail of the five sets: texture stage 1 is switched off for colour and for alpha, so
  // that stage 0 alone decides the result.
  const TSzAufrufe stufe1{"SetTextureStageState 1 1 1", "SetTextureStageState 1 4 1"};
  const auto mit = [&](TSzAufrufe a) {
    a.insert(a.end(), stufe1.begin(), stufe1.end());
    return a;
  };
  struct SFall
  {
    const char * name;
    std::function<void()> satz;
    TSzAufrufe erwartet;
  };
  // The lit case has to stay first. Each pass of the loop ends with the lit set remembered, so in
  // any later place its own call would issue nothing and miss the expected list. In the numbers,
  // state 137 is Direct3D's lighting switch and 15 its alpha test.
  const SFall faelle[] = {
    {"Beleuchtet", [&] { z.setzeRenderZustaendeBeleuchtet(); },
     mit({"SetRenderState 137 1", "SetRenderState 15 0", "SetTextureStageState 0 2 2", "SetTextureStageState 0 1 4",
          "SetTextureStageState 0 5 2", "SetTextureStageState 0 4 2"})},
    {"AlphaTest", [&] { z.setzeRenderZustaendeAlphaTest(); },
     mit({"SetRenderState 137 0", "SetRenderState 15 1", "SetTextureStageState 0 2 2", "SetTextureStageState 0 1 2",
          "SetTextureStageState 0 5 2", "SetTextureStageState 0 4 2"})},
    {"BeleuchtetTransparent", [&] { z.setzeRenderZustaendeBeleuchtetTransparent(); },
     mit({"SetRenderState 137 1", "SetRenderState 15 0", "SetTextureStageState 0 2 2", "SetTextureStageState 0 1 4",
          "SetTextureStageState 0 5 2", "SetTextureStageState 0 6 0", "SetTextureStageState 0 4 4"})},
    {"Standard", [&] { z.setzeRenderZustaende(); },
     mit({"SetRenderState 137 0", "SetRenderState 15 0", "SetTextureStageState 0 2 2", "SetTextureStageState 0 3 0",
          "SetTextureStageState 0 1 4", "SetTextureStageState 0 5 2", "SetTextureStageState 0 6 0",
          "SetTextureStageState 0 4 4"})},
    {"FarbigAlphaTest", [&] { z.setzeRenderZustaendeFarbigAlphaTest(); },
     mit({"SetRenderState 137 0", "SetRenderState 15 1", "SetTextureStageState 0 2 2", "SetTextureStageState 0 3 0",
          "SetTextureStageState 0 1 4", "SetTextureStageState 0 5 2", "SetTextureStageState 0 4 2"})}};
  for (const SFall & f : faelle)
  {
    EXPECT_EQ(aufrufe(f.satz), f.erwartet) << f.name;
    // The lit set is remembered while nothing else was set: a second call issues nothing.
    EXPECT_EQ(aufrufe([&] { z.setzeRenderZustaendeBeleuchtet(); }).size(), f.name == std::string("Beleuchtet") ? 0u : 8u)
      << f.name;
    // By now the lit set is remembered whichever set came first, so a further call must stay
    // silent in all five cases.
    EXPECT_TRUE(aufrufe([&] { z.setzeRenderZustaendeBeleuchtet(); }).empty());
  }
}

TEST_F(SzenenDisplayTest, FelderLichterUndMalListenNachTextur)
{
  CSzProtokollZeichner z("Z", protokoll);
  // Each light is described before it is enabled. The three numbers in front of the range are its
  // direction at length 1, and the text comparison relies on the six decimals of the log.
  EXPECT_EQ(aufrufe([&] { z.schalteFelderLichtEin(); }),
            (TSzAufrufe{"SetLight 0 2.400000 2.400000 2.300000 0.000000 -0.065618 -0.984268 -0.164045 4000.000000",
                        "LightEnable 0 1",
                        "SetLight 1 0.700000 0.700000 0.600000 0.000000 -0.055385 -0.830773 -0.553849 4000.000000",
                        "LightEnable 1 1"}));
  EXPECT_EQ(aufrufe([&] { z.schalteFelderLichtAus(); }), (TSzAufrufe{"LightEnable 0 0", "LightEnable 1 0"}));

  CGrafikObjekt3D & a = bild(8, 8, 0xFFFF0000);
  CGrafikObjekt3D & b = bild(8, 8, 0xFF00FF00);
  std::vector<std::unique_ptr<CAufstellerOhneBoden>> aufsteller;
  // The first and third billboards share a picture, with another one queued between them, so
  // drawing in plain queue order would need three texture changes instead of two.
  for (CGrafikObjekt3D * grafikObjekt : {&a, &b, &a})
  {
    aufsteller.push_back(std::make_unique<CAufstellerOhneBoden>());
    aufsteller.back()->setGrafik(grafikObjekt);
    aufsteller.back()->berechneKnoten(0.0f);
  }
  EXPECT_TRUE(aufrufe([&] { z.malenGemerkte(); }).empty()) << "an empty list draws nothing, sets no texture";
  // Drawing the queue opens no scene and sets no vertex format, so the test does both, outside the
  // recording so that they stay out of the list.
  device->BeginScene();
  device->SetVertexShader(gcKnotenFormat);
  const TSzAufrufe gemalt = aufrufe([&] {
    z.merkeZumMalen(aufsteller[0].get(), CFloatVektor3D(1.0f, 0.0f, 0.0f));
    z.merkeZumMalen(aufsteller[1].get(), CFloatVektor3D(2.0f, 0.0f, 0.0f));
    z.merkeZumMalen(aufsteller[2].get(), CFloatVektor3D(3.0f, 0.0f, 0.0f));
    z.malenGemerkte();
    // The queue was emptied by the first call, so this one adds nothing to the record.
    z.malenGemerkte();
  });
  device->EndScene();
  // The log does not say which texture was set, so the groups are told apart by the x of their
  // transform: 1 and 3 for the red picture, 2 for the green one.
  const TSzAufrufe rot{"SetTexture 0", "SetTransform 256 1.000000 0.000000 0.000000", "DrawPrimitiveUP 5 2 36",
                       "SetTransform 256 3.000000 0.000000 0.000000", "DrawPrimitiveUP 5 2 36"};
  const TSzAufrufe gruen{"SetTexture 0", "SetTransform 256 2.000000 0.000000 0.000000", "DrawPrimitiveUP 5 2 36"};
  // Textures are drawn in ascending order of their addresses, which can differ from run to run, so
  // the expected order is worked out here. std::less gives a reliable order even for unrelated
  // pointers.
  TSzAufrufe erwartet = std::less<IDirect3DTexture8 *>()(a.getTextur(), b.getTextur()) ? rot : gruen;
  // Refers to one of the two constant lists and is chosen before erwartet grows, so appending it
  // below is sound.
  const TSzAufrufe & danach = erwartet == rot ? gruen : rot;
  erwartet.insert(erwartet.end(), danach.begin(), danach.end());
  EXPECT_EQ(gemalt, erwartet) << "one texture change per texture, ascending; queue order within; then empty";
}

// A frame: the target, the fixed states, camera and projection, the clear, then one scene per drawer.
TEST_F(SzenenDisplayTest, EinBildEineSzeneJeZeichner)
{
  // Registration must come before the engine is initialised. Both kinds get a drawer with the same
  // name, so the log proves how many were drawn, not in which order.
  for (auto art : {ESpielAnsichtsZeichner::Gestruepp, ESpielAnsichtsZeichner::Selektor})
    CSpielAnsichtsZeichnerFabrik::registriere(art, [this] { return std::make_unique<CSzProtokollZeichner>("Z", protokoll); });
  CGrafikObjekt3D & ziel = bild(320, 240, 0);
  // The picture of 320 by 240 lies in a texture of 512 by 256, the next powers of two, and the
  // depth buffer follows the texture. Setting the same target twice makes a new buffer both times.
  const TSzAufrufe flaeche = aufrufe([&] {
    engine->setzeZeichenflaeche(ziel);
    engine->setzeZeichenflaeche(ziel);
  });
  EXPECT_EQ(flaeche, (TSzAufrufe{"CreateDepthStencilSurface 512 256 7 0", "CreateDepthStencilSurface 512 256 7 0"}))
    << "the depth buffer has the texture size; the first is released before the second is made";
  // Kept outside the recording, so that the list below holds the calls of a single frame.
  engine->initialisiere();
  const TSzAufrufe bildAufrufe = aufrufe([&] { engine->malen(); });
  // The graphics engine first ends its own open 2D scene.
  const TSzAufrufe erwartet{"EndScene", "SetRenderTarget ziel tiefe", "SetRenderState 22 1", "SetRenderState 7 1",
                            "SetRenderState 27 1", "SetRenderState 24 2", "SetRenderState 25 7",
                            "SetRenderState 52 1", "SetRenderState 19 5", "SetRenderState 20 6",
                            "SetTransform 2", "SetTransform 3", "Clear 0 3 4278190080 1.000000 0",
                            "BeginScene", "SetVertexShader 338", "EndScene",
                            "BeginScene", "SetVertexShader 338", "EndScene"};
  // The order matters as much as the calls: target, states and transforms come first, the clear
  // precedes the first scene, and each of the two drawers then has its own BeginScene and EndScene
  // with the vertex format set anew.
  EXPECT_EQ(bildAufrufe, erwartet);
  EXPECT_EQ(protokoll, (TSzAufrufe{"Z malen", "Z malen"}));
}

// Two billboards over the flat ground under the real camera: an upright red one standing at screen
// (100, 150) and a green one with a rectangle plate at (220, 100), whose lower half lies on the ground.
TEST_F(SzenenDisplayTest, AufstellerAufBodenplattenLandenAufDemBildschirm)
{
  CGrafikObjekt3D & rot = bild(40, 40, 0xFFFF0000);
  CGrafikObjekt3D & gruen = bild(40, 40, 0xFF00FF00);
  CAufstellerOhneBoden aufrecht;
  aufrecht.setGrafik(&rot);
  // The reference point is the middle of the lower edge. Placed at screen (100, 150), the picture
  // of 40 by 40 covers x from 80 to 120 and y from 110 to 150.
  aufrecht.setReferenzPunkt({20.0f, 40.0f});
  aufrecht.berechneKnoten(0.0f);
  CAufstellerMitRechteckBoden mitBoden;
  mitBoden.setGrafik(&gruen);
  // Here the reference point is the centre, so at (220, 100) the picture reaches from y 80 to 120,
  // with its upper half upright and its lower half on the plate.
  mitBoden.setReferenzPunkt({20.0f, 20.0f});
  mitBoden.berechneKnoten(0.0f);
  // The camera shortens distances along the ground to 88/150, so a screen height is multiplied by
  // the inverse: 150 becomes about 255.7 and 100 about 170.5.
  const float r = 150.0f / 88.0f;
  CSpielAnsichtsZeichnerFabrik::registriere(ESpielAnsichtsZeichner::Gebaeude, [&] {
    auto zeichner = std::make_unique<CSzProtokollZeichner>("B", protokoll);
    zeichner->beimMalen = [&](CSzProtokollZeichner & z) {
      // This set is unlit and takes the texture's colour unchanged, which lets the pixels be
      // compared with the exact fill colours below.
      z.setzeRenderZustaendeAlphaTest();
      z.setzeTexturUndMaleAn(aufrecht, CFloatVektor3D(100.0f, 150.0f * r, 0.0f));
      z.setzeTexturUndMaleAn(mitBoden, CFloatVektor3D(220.0f, 100.0f * r, 0.0f));
    };
    return zeichner;
  });
  // Filled with a colour that is not expected anywhere later, so a frame that failed to clear its
  // target would show.
  CGrafikObjekt3D & ziel = bild(320, 240, 0xFF123456);
  engine->setzeZeichenflaeche(ziel);
  engine->initialisiere();
  engine->malen();
  std::vector<D3DCOLOR> pixel;
  ASSERT_EQ(device->lesePixel(ziel.getSurface(), pixel), D3D_OK);
  // A row is as wide as the texture, 512 pixels and not 320, so (10, 10) is read at index 5130.
  const auto bei = [&](int x, int y) { return pixel[static_cast<std::size_t>(y * 512 + x)]; };
  const std::uint32_t hintergrund = engine->getFarbe(ASimulationsParameterKlient::getUrlaubsWelt()->getHintergrundFarbe());
  EXPECT_EQ(bei(10, 10), hintergrund) << "cleared to the setting's background";
  EXPECT_EQ(bei(100, 130), 0xFFFF0000u);
  EXPECT_EQ(bei(85, 115), 0xFFFF0000u);
  EXPECT_EQ(bei(100, 160), hintergrund) << "nothing below the ground line of the upright one";
  EXPECT_EQ(bei(60, 130), hintergrund);
  EXPECT_EQ(bei(220, 90), 0xFF00FF00u) << "upright half";
  EXPECT_EQ(bei(220, 110), 0xFF00FF00u) << "half on the ground, toward the viewer";
  // Five pixels below the plate's front edge at 120, so a plate that is drawn too long would be
  // noticed.
  EXPECT_EQ(bei(220, 125), hintergrund);
}
