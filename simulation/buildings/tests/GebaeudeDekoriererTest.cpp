#include "simulation/buildings/AGebaeudeDekorierer.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/tests/GebaeudeFabrikTestHilfen.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/mobiles/IMobil.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{
class CDekoriererTestMobil : public IMobil
{
public:
  explicit CDekoriererTestMobil(std::string zugang) : mZugang(std::move(zugang)) {}
  const std::string & getZugangsArt() const override { return mZugang; }
  void teleportiereBewegendesMobilInSicherheit() override {}
  std::string mZugang;
};
} // namespace

// Two add-ons around a building: the outer one is the composite of all; the text is the building's,
// then the inner and the outer add-on; an access answered further in is found from outside.
TEST(GebaeudeDekoriererTest, KetteTextUndZugang)
{
  CWegeKnoten knoten;
  CTestAddOn prototypInnen("DekoTestInnen", nullptr, "UrlauberZugang", &knoten);
  CTestAddOn prototypAussen("DekoTestAussen", nullptr);
  CTestAddOn zweiterPrototyp("DekoTestInnen", nullptr);
  CGebaeudeTestTyp typ("DekoHaus", 10, 10, 10);
  CGebaeude haus(typ);

  std::unique_ptr<IGebaeudeDekorierer> innen(AGebaeudeDekorierer::newGebaeudeDekorierer("DekoTestInnen"));
  std::unique_ptr<IGebaeudeDekorierer> aussen(AGebaeudeDekorierer::newGebaeudeDekorierer("DekoTestAussen"));
  ASSERT_TRUE(innen && aussen);
  EXPECT_EQ(static_cast<CTestAddOn *>(innen.get())->mpKnoten, &knoten); // the first prototype of the name
  static_cast<CTestAddOn *>(innen.get())->mWert = 3;
  static_cast<CTestAddOn *>(aussen.get())->mWert = 4;
  auto * innenSchicht = static_cast<AGebaeudeDekorierer *>(innen.get());
  auto * aussenSchicht = static_cast<AGebaeudeDekorierer *>(aussen.get());
  struct CWickler : AGebaeudeDekorierer
  {
    static void wickle(AGebaeudeDekorierer & addOn, IGebaeude & schicht) { (addOn.*(&CWickler::dekoriere))(schicht); }
  };
  CWickler::wickle(*innenSchicht, haus);
  EXPECT_EQ(&haus.getKompositum(), innenSchicht);
  CWickler::wickle(*aussenSchicht, *innenSchicht);
  EXPECT_EQ(&haus.getKompositum(), aussenSchicht);
  EXPECT_EQ(&innenSchicht->getKompositum(), aussenSchicht);
  EXPECT_TRUE(static_cast<const IGebaeude &>(*innenSchicht) == static_cast<const IGebaeude &>(haus));
  EXPECT_TRUE(static_cast<const IGebaeude &>(haus) == static_cast<const IGebaeude &>(*aussenSchicht));

  std::ostringstream hausText, ketteText;
  haus.speicher(hausText);
  aussenSchicht->speicher(ketteText);
  EXPECT_EQ(ketteText.str(), hausText.str() + "DekoTestInnen 3 DekoTestAussen 4 ");

  const CDekoriererTestMobil gast("UrlauberZugang"), auto_("KfzZugang");
  EXPECT_EQ(aussenSchicht->getZugangsKnotenFuerMobil(gast), &knoten);
  EXPECT_EQ(aussenSchicht->getZugangsKnotenFuerMobil(auto_), nullptr);
  EXPECT_FALSE(haus.hatZugang("UrlauberZugang"));
  EXPECT_EQ(haus.getZugangsKnoten("UrlauberZugang"), nullptr);

  // Reading an add-on from its text: the name picks the class, the rest is its own data.
  std::istringstream ein("DekoTestAussen 9 weiter");
  std::unique_ptr<IGebaeudeDekorierer> gelesen(AGebaeudeDekorierer::newGebaeudeDekorierer(ein));
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(static_cast<CTestAddOn *>(gelesen.get())->mWert, 9);
  CLogMitschnitt log;
  std::istringstream falsch("Unbekannt 9");
  EXPECT_EQ(AGebaeudeDekorierer::newGebaeudeDekorierer(falsch), nullptr);
  EXPECT_TRUE(falsch.fail());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Unbekannt"));
  std::istringstream leer("");
  EXPECT_EQ(AGebaeudeDekorierer::newGebaeudeDekorierer(leer), nullptr);
}

// A prototype that goes takes its registration along; the name is free for the next.
TEST(GebaeudeDekoriererTest, PrototypGehtMitSeinemEintrag)
{
  {
    CTestAddOn prototyp("DekoTestKurz", nullptr);
    EXPECT_TRUE(AGebaeudeDekorierer::istRegistriert("DekoTestKurz"));
  }
  EXPECT_FALSE(AGebaeudeDekorierer::istRegistriert("DekoTestKurz"));
  EXPECT_EQ(AGebaeudeDekorierer::newGebaeudeDekorierer("DekoTestKurz"), nullptr);
}
