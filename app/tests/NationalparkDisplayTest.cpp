// The national park as a player looks at it on the shipped savanna map, drawn by the real engine in a
// window: with one of the park's attractions chosen, the park's fields stay lit while the land
// around them goes dark, and a place outside the park says, before and when it is ordered, how far
// the nearest park lies, with a mark over it. The frames are kept in the test reports' folder
// "nationalpark".

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSafariWelt.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
class NationalparkDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  NationalparkDisplayTest() : CSpielFensterDisplayTestBasis("Nationalpark", "%Szenarien%freiesspiel_safari.dat")
  {
    mWelt = CSafariWelt::mSafariWeltName.c_str();
    mMitgelieferteKonstanten = true; // the park's reach is the shipped one
    mBerichtsOrdner = "nationalpark";
  }

  // The middle of a field on screen.
  CIntvector2D schirmOrt(const CKoordinate & feld)
  {
    return bildschirmPunkt(CFloatVektor2D(feld.getAlsAbsolutePixelKoordinateFlach() + CIntvector2D(75, 44)));
  }
  // The mean brightness of a small patch of the frame around a point.
  static double helligkeit(const std::vector<D3DCOLOR> & bild, const CIntvector2D & mitte)
  {
    double summe = 0;
    int n = 0;
    for (int y = mitte.getY() - 4; y <= mitte.getY() + 4; ++y)
      for (int x = mitte.getX() - 4; x <= mitte.getX() + 4; ++x)
      {
        const D3DCOLOR c = bild[static_cast<std::size_t>(y * fensterBreite + x)];
        summe += ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
        ++n;
      }
    return summe / n;
  }
};

// The square of the distance from a field to the nearest tower.
int abstandZumParkQuadrat(const CKoordinate & feld)
{
  int bester = 1 << 30;
  for (const IGebaeude * turm : ASpieler::getNationalParkTurmListe())
  {
    const int ds = feld.getSpalte() - turm->getKoordinate().getSpalte();
    const int dz = feld.getZeile() - turm->getKoordinate().getZeile();
    bester = std::min(bester, ds * ds + dz * dz);
  }
  return bester;
}
} // namespace

TEST_F(NationalparkDisplayTest, ParkBleibtHellUndDieAblehnungZeigtDenWeg)
{
  ASSERT_FALSE(ASpieler::getNationalParkTurmListe().empty()) << "the savanna map has a national park";
  const IGebaeude & turm = *ASpieler::getNationalParkTurmListe().front();
  const int radius = ASpieler::getNationalParkTurmEinzugsGebiet();
  ASSERT_GT(radius, 2);
  const CGebaeudeTyp & wasserloch = CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototyp("Wasserloch");

  // Zoomed out, the first park in the middle of the window as far as the map's edge lets it.
  zustand().schliesseOffenesMenue();
  zustand().setZoomfaktorSpielansicht(2.0f);
  for (int i = 0; i < 20; ++i)
    manager->schritt();
  ASSERT_EQ(zustand().getZoomfaktorSpielansicht(), 2.0f);
  zustand().setSpielAnsichtsPosition(CIntvector2D(turm.getKoordinate().getAlsAbsolutePixelKoordinateFlach()) -
                                     CIntvector2D(fensterBreite, fensterHoehe));
  const std::vector<D3DCOLOR> ohne = bild("ohne_auswahl");
  zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &wasserloch);
  const std::vector<D3DCOLOR> mit = bild("wasserloch_gewaehlt");

  // Fields well inside a park and well outside every one, wherever they show above the status bar.
  int innen = 0, hell = 0, aussen = 0, dunkel = 0;
  const CMap & map = *CSLSimulation::getSimulation().getMap();
  for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
    for (int spalte = zeile % 2; spalte < map.getAnzahlSpalten(); spalte += 2)
    {
      const CKoordinate feld(spalte, zeile);
      const CIntvector2D p = schirmOrt(feld);
      if (p.getX() < 10 || p.getX() >= fensterBreite - 10 || p.getY() < 10 || p.getY() >= fensterHoehe * 3 / 4)
        continue;
      const int d = abstandZumParkQuadrat(feld);
      const double vorher = helligkeit(ohne, p), nachher = helligkeit(mit, p);
      if (d <= (radius - 2) * (radius - 2))
      {
        ++innen;
        hell += nachher >= 0.9 * vorher ? 1 : 0;
      }
      else if (d >= (radius + 2) * (radius + 2))
      {
        ++aussen;
        dunkel += nachher <= 0.8 * vorher ? 1 : 0;
      }
    }
  ASSERT_GE(innen, 10) << "the park shows";
  ASSERT_GE(aussen, 10) << "land outside the park shows";
  EXPECT_GE(hell * 10, innen * 9) << hell << " of " << innen << " park fields stay lit";
  // The shade lies on the ground: a tree, the airport or the map in the corner over a field keeps it.
  EXPECT_GE(dunkel * 3, aussen * 2) << dunkel << " of " << aussen << " fields outside the park go dark";

  // Outside the park the place says where the nearest park lies, and marks it, before the order and
  // when it is refused; a builder of the player is chosen, as when he builds.
  CBauarbeiter * bauarbeiter = nullptr;
  stelleBauarbeiterEinMitFenster(&bauarbeiter);
  zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &wasserloch);
  // West of the park: the builder's window stands over the east of the view.
  const CIntvector2D zeiger =
    schirmOrt(CKoordinate(turm.getKoordinate().getSpalte() - radius - 3, turm.getKoordinate().getZeile() + 1));
  maus(zeiger, false, false);
  const CKoordinate draussen = spielAnsicht().getFeldUnterMaus();
  ASSERT_GT(abstandZumParkQuadrat(draussen), (radius + 1) * (radius + 1)) << draussen.alsString();
  // As many steps along the map's axes as lie between the place and the park's nearest field.
  int schritte = 1 << 30;
  for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
    for (int spalte = zeile % 2; spalte < map.getAnzahlSpalten(); spalte += 2)
      if (ASpieler::istKoordinateImEinzugsgebietDerNationalParkTuerme(CKoordinate(spalte, zeile)))
        schritte = std::min(schritte, std::max(std::abs(spalte - draussen.getSpalte()), std::abs(zeile - draussen.getZeile())));
  const std::wstring weit = L"Der n\u00E4chste Nationalpark liegt " + std::to_wstring(schritte) + L" Felder entfernt, ";
  CTextFeld * wort = spielAnsicht().getBauplatzAngaben();
  ASSERT_TRUE(wort != nullptr && wort->istSichtbar()) << "the place outside the park says so";
  const std::wstring text = wort->getText();
  EXPECT_NE(text.find(L"Nur im Nationalpark baubar"), std::wstring::npos) << CHelfer::wstring2string(text);
  const std::size_t wo = text.find(weit);
  ASSERT_NE(wo, std::wstring::npos) << CHelfer::wstring2string(text);
  EXPECT_NE(text.find(L"(markiert)"), std::wstring::npos) << CHelfer::wstring2string(text);
  CTextFeld * marke = spielAnsicht().getAnschlussMarke();
  ASSERT_TRUE(marke != nullptr && marke->istSichtbar()) << "the nearest park is marked";
  EXPECT_EQ(marke->getText().rfind(L"Nationalpark", 0), 0u) << CHelfer::wstring2string(marke->getText());
  // The way the words name is where the mark stands from the pointer: the park lies east of here.
  const std::wstring richtung = text.substr(wo + weit.size());
  EXPECT_EQ(richtung.rfind(L"rechts", 0), 0u) << CHelfer::wstring2string(richtung);
  EXPECT_GT(marke->getPosition().getX() + marke->getBreite() / 2, zeiger.getX());
  bild("ausserhalb_des_parks");

  const std::size_t hinweise = spielAnsicht().getAufsteigendeTexte().size();
  maus(zeiger, true, true);
  maus(zeiger, false, true);
  ASSERT_GT(spielAnsicht().getAufsteigendeTexte().size(), hinweise) << "the refused order says why";
  const std::wstring grund = spielAnsicht().getAufsteigendeTexte().back()->getText();
  EXPECT_NE(grund.find(L"Nur im Nationalpark baubar"), std::wstring::npos) << CHelfer::wstring2string(grund);
  EXPECT_NE(grund.find(weit), std::wstring::npos) << CHelfer::wstring2string(grund);
  bild("abgelehnt");

  // Inside the park the place says nothing of parks.
  zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &wasserloch);
  maus(schirmOrt(turm.getKoordinate() + CKoordinate(-2, 0)), false, false);
  wort = spielAnsicht().getBauplatzAngaben();
  EXPECT_TRUE(wort == nullptr || wort->getText().find(L"Nationalpark") == std::wstring::npos)
    << CHelfer::wstring2string(wort->getText());
}
