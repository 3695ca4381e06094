#include "graphics/CGrafikObjektFabrik.h"

#include "foundation/CDateiName.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "graphics/CGrafikObjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace
{
// Stands in for the device: which textures were loaded and which were released.
struct STexturen
{
  int geladen = 0;
  std::vector<int> freigegeben;
  std::set<const void *> lebende; // pictures that exist, so a test can tell whether one still does
};

// A picture that owns a texture number like a Direct3D picture owns its texture: the loading object
// at first, copies only when the factory makes them the owner.
class CTexturBild : public CGrafikObjekt
{
public:
  CTexturBild(const CDateiName & name, STexturen & texturen) : CGrafikObjekt(name), mTexturen(texturen)
  {
    mTextur = ++texturen.geladen;
    mEigentuemer = true;
    setGroesse(100, 50);
    setAusschnitt(CRechteck(0, 0, 100, 50));
    texturen.lebende.insert(this);
  }
  CTexturBild(const CTexturBild & vorlage) : CGrafikObjekt(vorlage), mTexturen(vorlage.mTexturen)
  {
    mTextur = vorlage.mTextur;
    mTexturen.lebende.insert(this);
  }
  ~CTexturBild() override
  {
    mTexturen.lebende.erase(this);
    if (mEigentuemer)
      mTexturen.freigegeben.push_back(mTextur);
  }
  void setTexturLoeschen(bool loeschen) override { mEigentuemer = loeschen; }
  int getTextur() const { return mTextur; }

private:
  STexturen & mTexturen;
  int mTextur = 0;
  bool mEigentuemer = false;
};

class CTexturFabrik : public CGrafikObjektFabrik
{
public:
  explicit CTexturFabrik(STexturen & texturen) : mTexturen(texturen) {}
  ~CTexturFabrik() override { recycleAlle(); }

  IGrafikObjekt * erzeugeGrafikObjektAusDatei(const std::string & name, std::uint32_t, bool) override
  {
    return new CTexturBild(CDateiName(name), mTexturen);
  }
  IGrafikObjekt * erzeugeKopie(IGrafikObjekt * vorlage) override
  {
    return new CTexturBild(dynamic_cast<CTexturBild &>(*vorlage));
  }
  IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override
  {
    return produziereGrafikObjektARGB(breite, hoehe, farbe, maske);
  }
  IGrafikObjekt & produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t, bool) override
  {
    auto * flaeche = new CTexturBild(CDateiName("noch_kein_Name"), mTexturen);
    flaeche->setGroesse(breite, hoehe);
    nimmAuf(flaeche);
    return *flaeche;
  }

private:
  STexturen & mTexturen;
};

int zaehler(IGrafikObjekt & objekt) { return dynamic_cast<CGrafikObjekt &>(objekt).getReferenzZaehler(); }
int textur(IGrafikObjekt & objekt) { return dynamic_cast<CTexturBild &>(objekt).getTextur(); }

const std::string cDatei = "bilder/f.png";
const CRechteck cX(0, 0, 10, 10);
const CRechteck cY(10, 0, 10, 10);
const CRechteck cZ(20, 0, 10, 10);

class CGrafikObjektFabrikTest : public ::testing::Test
{
protected:
  IGrafikObjekt & hole(const std::optional<CRechteck> & ausschnitt)
  {
    return fabrik.produziereGrafikObjektAusDatei(cDatei, 0, false, ausschnitt ? &*ausschnitt : nullptr);
  }
  bool lebt(const IGrafikObjekt & objekt) const { return texturen.lebende.count(&objekt) > 0; }

  STexturen texturen;
  CTexturFabrik fabrik{texturen};
};
} // namespace

TEST_F(CGrafikObjektFabrikTest, GleicheDateiUndGleicherAusschnittTeilenEinObjekt)
{
  IGrafikObjekt & a = hole(cX);
  IGrafikObjekt & b = hole(cX);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(zaehler(a), 2);
  EXPECT_EQ(texturen.geladen, 1);
  EXPECT_TRUE(fabrik.istAusschnittVorhanden(cDatei, cX));
  fabrik.recycleGrafikObjekt(&a);
  EXPECT_TRUE(lebt(a));
  fabrik.recycleGrafikObjekt(&a);
  EXPECT_EQ(fabrik.getAnzahlGrafikObjekte(), 0u);
  EXPECT_EQ(texturen.freigegeben, std::vector<int>{1});
  EXPECT_FALSE(fabrik.istAusschnittVorhanden(cDatei, cX));
  EXPECT_EQ(fabrik.getAnzahlDerDatei(cDatei), 0);
}

TEST_F(CGrafikObjektFabrikTest, NeuerAusschnittIstEineKopieMitDerselbenTextur)
{
  IGrafikObjekt & a = hole(cX);
  IGrafikObjekt & b = hole(cY);
  ASSERT_NE(&a, &b);
  EXPECT_EQ(textur(a), textur(b));
  EXPECT_EQ(texturen.geladen, 1);
  EXPECT_EQ(b.getAusschnitt(), cY);
  EXPECT_EQ(a.getAusschnitt(), cX);
  EXPECT_EQ(fabrik.getAnzahlDerDatei(cDatei), 2);
  fabrik.recycleGrafikObjekt(&b);
  EXPECT_TRUE(texturen.freigegeben.empty());
  fabrik.recycleGrafikObjekt(&a);
  EXPECT_EQ(texturen.freigegeben, std::vector<int>{1});
}

TEST_F(CGrafikObjektFabrikTest, VorlageGehtAufEinLebendesBildUeberWennIhrBildEndet)
{
  IGrafikObjekt & a = hole(cX);
  IGrafikObjekt & b = hole(cY);
  fabrik.recycleGrafikObjekt(&a);
  EXPECT_FALSE(lebt(a));
  EXPECT_TRUE(texturen.freigegeben.empty());
  EXPECT_EQ(fabrik.getVorlage(cDatei), &b);
  // The next cut-out is copied from a picture that still exists and shows the texture.
  IGrafikObjekt & c = hole(cZ);
  EXPECT_EQ(textur(c), 1);
  EXPECT_EQ(texturen.geladen, 1);
  // The request of the ended picture makes a new copy rather than handing out the ended one.
  IGrafikObjekt & d = hole(cX);
  EXPECT_TRUE(lebt(d));
  EXPECT_EQ(d.getAusschnitt(), cX);
  fabrik.recycleGrafikObjekt(&b);
  fabrik.recycleGrafikObjekt(&d);
  EXPECT_TRUE(texturen.freigegeben.empty());
  fabrik.recycleGrafikObjekt(&c);
  EXPECT_EQ(texturen.freigegeben, std::vector<int>{1});
  EXPECT_EQ(fabrik.getVorlage(cDatei), nullptr);
  // The file's next request loads it again.
  hole(cX);
  EXPECT_EQ(texturen.geladen, 2);
}

TEST_F(CGrafikObjektFabrikTest, AnfragenOhneAusschnitt)
{
  // As the pool has always done: the first makes the template, the second a copy, from the third on
  // the first whole picture is handed out again.
  IGrafikObjekt & a = hole(std::nullopt);
  IGrafikObjekt & b = hole(std::nullopt);
  IGrafikObjekt & c = hole(std::nullopt);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(&c, &a);
  EXPECT_EQ(zaehler(a), 2);
  EXPECT_EQ(zaehler(b), 1);
  EXPECT_EQ(b.getAusschnitt(), CRechteck(0, 0, 100, 50));
  EXPECT_EQ(texturen.geladen, 1);
}

TEST_F(CGrafikObjektFabrikTest, AnfrageOhneAusschnittBekommtNieDenAusschnittEinerAnderen)
{
  IGrafikObjekt & a = hole(cX);
  IGrafikObjekt & ganz = hole(std::nullopt);
  EXPECT_NE(&ganz, &a);
  EXPECT_EQ(ganz.getAusschnitt(), CRechteck(0, 0, 100, 50));
  EXPECT_EQ(&hole(std::nullopt), &ganz);
  EXPECT_EQ(a.getAusschnitt(), cX);
  EXPECT_EQ(&hole(cX), &a);
  EXPECT_EQ(textur(ganz), textur(a));
}

TEST_F(CGrafikObjektFabrikTest, ZeichenflaechenUndFremdeBilder)
{
  IGrafikObjekt & flaeche = fabrik.produziereGrafikObjektRGB(64, 32, 0, false);
  fabrik.recycleGrafikObjekt(&flaeche);
  EXPECT_EQ(texturen.freigegeben.size(), 1u);
  EXPECT_EQ(fabrik.getAnzahlGrafikObjekte(), 0u);

  CLogMitschnitt log;
  // A picture given back once too often is gone: it must not be touched again.
  IGrafikObjekt & a = hole(cX);
  fabrik.recycleGrafikObjekt(&a);
  fabrik.recycleGrafikObjekt(&a);
  CGrafikObjekt fremdes;
  fabrik.recycleGrafikObjekt(&fremdes);
  EXPECT_EQ(fremdes.getReferenzZaehler(), 1);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  fabrik.recycleGrafikObjekt(nullptr);
}

TEST_F(CGrafikObjektFabrikTest, EndeDerFabrikBeendetAlleBilderAuchMehrfachAusgegebene)
{
  STexturen eigene;
  {
    CTexturFabrik vorrat(eigene);
    vorrat.produziereGrafikObjektAusDatei("a.png", 0, false, &cX);
    vorrat.produziereGrafikObjektAusDatei("a.png", 0, false, &cX);
    vorrat.produziereGrafikObjektAusDatei("a.png", 0, false, &cY);
    vorrat.produziereGrafikObjektAusDatei("b.png", 0, false, nullptr);
    vorrat.produziereGrafikObjektARGB(8, 8, 0, false);
  }
  EXPECT_TRUE(eigene.lebende.empty());
  std::sort(eigene.freigegeben.begin(), eigene.freigegeben.end());
  EXPECT_EQ(eigene.freigegeben, (std::vector<int>{1, 2, 3}));
}

TEST_F(CGrafikObjektFabrikTest, JedeFabrikFuehrtIhrenEigenenVorrat)
{
  STexturen andere;
  IGrafikObjekt * vonDerErsten = nullptr;
  {
    CTexturFabrik erste(andere);
    vonDerErsten = &erste.produziereGrafikObjektAusDatei(cDatei, 0, false, &cY);
    IGrafikObjekt & hier = hole(cY);
    EXPECT_NE(&hier, vonDerErsten);
  }
  // The first factory and its picture are gone; this pool still hands out only its own.
  IGrafikObjekt & x = hole(cX);
  IGrafikObjekt & y = hole(cY);
  EXPECT_TRUE(lebt(x));
  EXPECT_TRUE(lebt(y));
  EXPECT_EQ(zaehler(y), 2);
}
