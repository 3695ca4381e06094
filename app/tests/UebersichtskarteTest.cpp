// The minimap on a running game of the shipped data, on the recording engine: the picture's size and
// shading, what each field shows, which changes recolour single fields and which the whole map, the
// staff markers, the frame of the visible section, the mouse and the zoom buttons.

#include "app/CUebersichtskarte.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/core/CSafariWelt.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CSpion.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace
{
// The minimap with its pictures in reach.
class CUkKarte : public CUebersichtskarte
{
public:
  using CUebersichtskarte::CUebersichtskarte;
  using CUebersichtskarte::mBesitzerGrafiken;
  using CUebersichtskarte::mpAbdunklungGrafik;
  using CUebersichtskarte::mpEigeneAngestellteGrafik;
  using CUebersichtskarte::mpGebaeudeGrafik;
  using CUebersichtskarte::mpSelektierteAngestellteGrafik;
  using CUebersichtskarte::mUntergrundGrafiken;
  using CUebersichtskarte::mVerkehrssystemGrafiken;
  using CUebersichtskarte::verarbeiteMausEingabe;
};

using TUkPunkt = std::pair<int, int>;

struct KUkZoom : KZoom
{
  static float schritt() { return mcZoomFaktorSchritt; }
  static float minimal() { return mcMinimalerZoomFaktor; }
  static float maximal() { return mcMaximalerZoomFaktor; }
};

struct KUkUntergrund : KUntergrund
{
  static constexpr unsigned int mcBaum = mcBA_Baum;
};

struct SUkMalen
{
  TUkPunkt feld;
  const IGrafikObjekt * bild;
  std::uint32_t farbe;
};

class UebersichtskarteTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(s.spiel.gestartet);
    karte = std::make_unique<CUkKarte>(CRechteck(0, 0, 130, 98));
  }
  void TearDown() override { karte.reset(); }

  // As the view tree draws a marked view: the mark goes, then the drawing.
  void zeichne()
  {
    karte->setSollGezeigtWerden(false);
    karte->zeigeDich();
  }
  // The drawings into the minimap's picture since the last call.
  std::vector<SUkMalen> gemalt()
  {
    std::vector<SUkMalen> liste;
    for (const SZeichenAufruf & a : s.spiel.grafik.aufrufe)
      if (a.art == SZeichenAufruf::EArt::Malen && a.ziel == karte->getKarte())
        liste.push_back({{static_cast<int>(a.x), static_cast<int>(a.y)}, a.quelle, a.farbe});
    s.spiel.grafik.aufrufe.clear();
    return liste;
  }
  // One field reported changed, as the map announces it.
  void meldeAenderung(const CKoordinate & feld)
  {
    CMapIterator it = s.map().getConstIterator(feld);
    CMap::TVeraenderungsListe liste;
    liste.emplace_back(it, CFeldErweitert(it));
    s.map().ausloesenEreignisAenderungFelder(liste);
  }
  IGebaeude * platziere(const std::string & typName, const CKoordinate & feld, ISpieler * besitzer)
  {
    const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp(typName);
    CMap::TVeraenderungsListe veraenderungen;
    IGebaeude * gebaeude = CGebaeudePlatzierung::platziere("Test", &typ, &feld, true, besitzer, veraenderungen);
    if (!veraenderungen.empty())
      s.map().ausloesenEreignisAenderungFelder(veraenderungen);
    return gebaeude;
  }
  // The picture that a field shows, before darkening and markers: an information office its owner's
  // mark (the own one that of the own staff), any other building the building picture.
  const IGrafikObjekt * bildFuer(const CFeld & feld) const
  {
    if (!feld.hatKeinGebaeude())
    {
      const IGebaeude & gebaeude = feld.getGebaeude();
      if (gebaeude.getGebaeudeTyp().getName() != "FeriantenInformation" || gebaeude.getBesitzer() == nullptr)
        return karte->mpGebaeudeGrafik;
      if (gebaeude.getBesitzer()->istLokalerSpieler())
        return karte->mpEigeneAngestellteGrafik;
      return karte->mBesitzerGrafiken.at(static_cast<std::size_t>(gebaeude.getBesitzer()->getSpielerNummer()));
    }
    if (const unsigned int strasse = feld.getStrasseConst().getStrassenArt(); strasse > 0)
      return karte->mVerkehrssystemGrafiken.at(strasse);
    return karte->mUntergrundGrafiken.at(feld.getUntergrund());
  }
  // Puts a staff member on a footpath edge that starts on the field; returns where the minimap marks him.
  TUkPunkt stelleAuf(CMobil & mobil, const CKoordinate & feld)
  {
    const CFloatVektor2D start(feld.getAlsAbsolutePixelKoordinateFlach());
    CWegeGraphFusswegeUrlauber & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber();
    auto * kante =
      new CWegeKante(graph.erstelleKnoten(start), graph.erstelleKnoten(start + CFloatVektor2D(75.0f, 44.0f)));
    kante->setSchiene(*s.spiel.manager->getNorveltManager().getAnimationsFabrik().getSchienenFabrik().produziere(
      "Weg_LU_RO", s.map().getConstIterator(feld)));
    graph.getKantenListe().push_back(kante);
    mobil.geheAuf(*kante);
    const CKoordinate k = mobil.getFeldKoordinateRelativZurMapKorregiert();
    return {k.getSpalte(), k.getZeile()};
  }
  int anzahlFelder()
  {
    int n = 0;
    CMapIterator it = s.map().getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      ++n;
    return n;
  }

  CSaSpiel s;
  std::unique_ptr<CUkKarte> karte;
};
} // namespace

TEST_F(UebersichtskarteTest, BildEinPixelJeFeldUndSchattiertNachHoehe)
{
  const CIntvector2D groesse = karte->getKarte()->getGroesse();
  EXPECT_EQ(groesse, CIntvector2D(s.map().getAnzahlSpalten() + 1, s.map().getAnzahlZeilen() + 1));
  EXPECT_FLOAT_EQ(karte->getSkalierung().getX(), static_cast<float>(groesse.getX()) / 130.0f);
  EXPECT_FLOAT_EQ(karte->getSkalierung().getY(), static_cast<float>(groesse.getY()) / 98.0f);

  const std::pair<int, std::uint32_t> stufen[] = {
    {0, 0xFFFFFFFFu}, {1, 0xFFEAEAEAu}, {2, 0xFFD5D5D5u}, {12, 0xFF030303u}, {40, 0xFF030303u}};
  for (const auto & [hoehe, farbe] : stufen)
    EXPECT_EQ(CUebersichtskarte::getHoehenFarbe(hoehe), farbe) << hoehe;

  // Buildings on road-free spots, so that the map holds one of each kind the minimap shows: the own
  // office, another player's office and a hotel.
  ISpieler * anderer = ASpieler::erstelle<CDummySpieler>(); // the list of all players owns it
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(30, 30), &s.lokal()), nullptr);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 20), anderer), nullptr);
  ASSERT_NE(platziere("Strandhotel", CKoordinate(40, 40), &s.lokal()), nullptr);
  gemalt();
  ASSERT_TRUE(karte->getSollGezeigtWerden()) << "a new minimap draws everything first";
  zeichne();
  std::map<TUkPunkt, SUkMalen> jeFeld;
  for (const SUkMalen & m : gemalt())
    jeFeld.emplace(m.feld, m); // the first drawing of a field is its colour
  EXPECT_EQ(static_cast<int>(jeFeld.size()), anzahlFelder());
  std::map<const IGrafikObjekt *, int> gebaeude;
  CMapIterator it = s.map().getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const auto m = jeFeld.find({it.getAbsoluteSpalte(), it.getAbsoluteZeile()});
    ASSERT_NE(m, jeFeld.end());
    ASSERT_EQ(m->second.bild, bildFuer(*it.getElement())) << it.getAbsoluteSpalte() << "," << it.getAbsoluteZeile();
    ASSERT_EQ(m->second.farbe, CUebersichtskarte::getHoehenFarbe(it.getMaxHoehe()));
    if (!it.getElement()->hatKeinGebaeude())
      ++gebaeude[m->second.bild];
  }
  // Each a mark of its own: the player finds his office among the others'.
  EXPECT_GT(gebaeude[karte->mpGebaeudeGrafik], 0);
  EXPECT_GT(gebaeude[karte->mpEigeneAngestellteGrafik], 0);
  EXPECT_GT(gebaeude[karte->mBesitzerGrafiken.at(static_cast<std::size_t>(anderer->getSpielerNummer()))], 0);
  EXPECT_EQ(gebaeude.size(), 3u);
  EXPECT_FALSE(karte->istTeilweiseNeuzeichnen());
}

TEST_F(UebersichtskarteTest, GeaenderteFelderEinzelnUndBueroOderModusAllesNeu)
{
  zeichne();
  gemalt();
  ASSERT_FALSE(karte->getSollGezeigtWerden());

  // Single changes are queued in order and recoloured alone at the next drawing.
  meldeAenderung(CKoordinate(20, 20));
  meldeAenderung(CKoordinate(21, 23));
  EXPECT_TRUE(karte->getSollGezeigtWerden());
  EXPECT_TRUE(karte->istTeilweiseNeuzeichnen());
  ASSERT_EQ(karte->getVeraenderteFelder().size(), 2u);
  zeichne();
  const std::vector<SUkMalen> teil = gemalt();
  ASSERT_EQ(teil.size(), 2u) << "no staff on the map: only the two fields";
  EXPECT_EQ(teil[0].feld, TUkPunkt(20, 20));
  EXPECT_EQ(teil[1].feld, TUkPunkt(21, 23));
  EXPECT_TRUE(karte->getVeraenderteFelder().empty());
  EXPECT_FALSE(karte->istTeilweiseNeuzeichnen());

  // A tool that darkens asks for everything; a change meanwhile is not queued, and the full drawing
  // darkens every field the local player may not build on.
  const CGebaeudeTyp & hotel = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("FeriantenInformation");
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  EXPECT_TRUE(karte->getSollGezeigtWerden());
  EXPECT_FALSE(karte->istTeilweiseNeuzeichnen());
  meldeAenderung(CKoordinate(20, 20));
  EXPECT_TRUE(karte->getVeraenderteFelder().empty());
  zeichne();
  int abgedunkelt = 0;
  int sollAbgedunkelt = 0;
  for (const SUkMalen & m : gemalt())
    abgedunkelt += m.bild == karte->mpAbdunklungGrafik ? 1 : 0;
  CMapIterator it = s.map().getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    sollAbgedunkelt += s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(it.getKoordinate()) ? 0 : 1;
  EXPECT_GT(sollAbgedunkelt, 0);
  EXPECT_EQ(abgedunkelt, sollAbgedunkelt);

  // Another darkening tool changes nothing; leaving the tools asks for everything again.
  s.zustand().setSpielAnsichtsModus(SAM_FusswegBauen, nullptr);
  EXPECT_FALSE(karte->getSollGezeigtWerden()) << "outside the safari the darkening stays as it was";
  s.zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  EXPECT_TRUE(karte->getSollGezeigtWerden());
  zeichne();
  for (const SUkMalen & m : gemalt())
    ASSERT_NE(m.bild, karte->mpAbdunklungGrafik);

  // In the safari the darkening depends on the building type: another type asks for everything.
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  zeichne();
  const CGebaeudeTyp * anderer = nullptr;
  for (const CGebaeudeTyp * typ : AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototypListe())
    if (typ != &hotel && anderer == nullptr)
      anderer = typ;
  ASSERT_NE(anderer, nullptr);
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, anderer);
  EXPECT_FALSE(karte->getSollGezeigtWerden()) << "on the beach the type does not matter";
  ASimulationsParameterKlient::getSimulationsParameter().setUrlaubsWelt(
    CUrlaubsWelt::newUrlaubsWelt(CSafariWelt::mSafariWeltName));
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  EXPECT_TRUE(karte->getSollGezeigtWerden());
  zeichne();
  s.zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  zeichne();

  // An information office changes the catchment: everything again, though only its fields changed.
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  EXPECT_TRUE(karte->getSollGezeigtWerden());
  EXPECT_FALSE(karte->istTeilweiseNeuzeichnen());
  EXPECT_TRUE(karte->getVeraenderteFelder().empty());
}

TEST_F(UebersichtskarteTest, GanzeKarteNeuVerwirftDieWarteschlange)
{
  stelleAuf(s.bauarbeiter(&s.lokal()), CKoordinate(24, 24));
  zeichne();
  gemalt();
  // A field of the map and a position that a replaced, larger map had: both wait.
  meldeAenderung(CKoordinate(20, 20));
  CMapIterator fremd(&s.map());
  fremd.setAbsolutePosition(CKoordinate(s.map().getAnzahlSpalten() + 40, s.map().getAnzahlZeilen() + 40));
  CMap::TVeraenderungsListe liste;
  liste.emplace_back(fremd, CFeldErweitert());
  s.map().ausloesenEreignisAenderungFelder(liste);
  ASSERT_EQ(karte->getVeraenderteFelder().size(), 2u);

  // The whole map changed (as after a load): every field at once, and nothing queued stays behind.
  s.map().ausloesenEreignisAenderungTotal();
  const std::vector<SUkMalen> alles = gemalt();
  EXPECT_GE(static_cast<int>(alles.size()), anzahlFelder());
  for (const SUkMalen & m : alles)
  {
    ASSERT_LE(m.feld.first, s.map().getAnzahlSpalten());
    ASSERT_LE(m.feld.second, s.map().getAnzahlZeilen());
  }
  EXPECT_TRUE(karte->getVeraenderteFelder().empty());
  EXPECT_EQ(karte->getAngestelltenFelder().size(), 1u) << "the marker drawn anew, the old one forgotten";
  EXPECT_FALSE(karte->istTeilweiseNeuzeichnen());
  EXPECT_TRUE(karte->getSollGezeigtWerden()) << "a drawing already due still follows";
}

TEST_F(UebersichtskarteTest, MarkerEigenerAngestellterUndFremderSpioneBisZumNaechstenTakt)
{
  ISpieler * anderer = ASpieler::erstelle<CDummySpieler>(); // the list of all players owns it and destroys it at the end
  CBauarbeiter & eigener = s.bauarbeiter(&s.lokal());
  const TUkPunkt eigenesFeld = stelleAuf(eigener, CKoordinate(20, 20));
  CBauarbeiter & gewaehlt = s.bauarbeiter(&s.lokal());
  const TUkPunkt gewaehltesFeld = stelleAuf(gewaehlt, CKoordinate(22, 26));
  const TUkPunkt spionFeld = stelleAuf(s.spion(anderer), CKoordinate(30, 30));
  const TUkPunkt fremdFeld = stelleAuf(s.bauarbeiter(anderer), CKoordinate(36, 40));
  s.zustand().oeffneMenueAngestellter(&gewaehlt);
  zeichne();
  std::map<TUkPunkt, const IGrafikObjekt *> marker;
  for (const SUkMalen & m : gemalt())
    if (m.bild == karte->mpEigeneAngestellteGrafik || m.bild == karte->mpSelektierteAngestellteGrafik ||
        std::find(karte->mBesitzerGrafiken.begin(), karte->mBesitzerGrafiken.end(), m.bild) !=
          karte->mBesitzerGrafiken.end())
      marker[m.feld] = m.bild;
  const std::map<TUkPunkt, const IGrafikObjekt *> soll = {
    {eigenesFeld, karte->mpEigeneAngestellteGrafik},
    {gewaehltesFeld, karte->mpSelektierteAngestellteGrafik},
    {spionFeld, karte->mBesitzerGrafiken.at(static_cast<std::size_t>(anderer->getSpielerNummer()))}};
  EXPECT_EQ(marker.count(fremdFeld), 0u);
  EXPECT_EQ(marker, soll) << "the other player's builder never shows";

  // Markers are redrawn on every update tick of the GUI clock, and only there.
  bool getaktet = false;
  for (int i = 0; i < 2 * KUebersichtskarte::mcAktualisierungsTakt && !getaktet; ++i)
  {
    s.spiel.manager->schritt();
    getaktet = !gemalt().empty();
  }
  ASSERT_TRUE(getaktet);
  // A member who walks on keeps his old marker until the next tick recolours the old field.
  const TUkPunkt weiter = stelleAuf(eigener, CKoordinate(30, 20));
  ASSERT_NE(weiter, eigenesFeld);
  for (int i = 1; i < KUebersichtskarte::mcAktualisierungsTakt; ++i)
    s.spiel.manager->schritt();
  EXPECT_TRUE(gemalt().empty()) << "between the ticks nothing moves";
  s.spiel.manager->schritt();
  const std::vector<SUkMalen> getickt = gemalt();
  ASSERT_FALSE(getickt.empty());
  EXPECT_EQ(getickt.front().feld, eigenesFeld) << "old marker fields are recoloured first";
  EXPECT_NE(getickt.front().bild, karte->mpEigeneAngestellteGrafik);
  bool neu = false;
  for (const SUkMalen & m : getickt)
    neu = neu || (m.feld == weiter && m.bild == karte->mpEigeneAngestellteGrafik);
  EXPECT_TRUE(neu);
  EXPECT_EQ(karte->getAngestelltenFelder().size(), 3u);
}

TEST_F(UebersichtskarteTest, MausUndZoomKnoepfe)
{
  CSpielZustand & zustand = s.zustand();
  // The left button at view pixel (0, 0) centres field (0, 0); the right button does nothing.
  zustand.setZentralesFeld(CKoordinate(0, 0));
  const CIntvector2D ecke = zustand.getSpielansichtsPosition();
  zustand.setZentralesFeld(CKoordinate(30, 30));
  const CIntvector2D mitte = zustand.getSpielansichtsPosition();
  CMausZustand maus;
  maus.setRelativeMausPosition(CIntvector2D(0, 0));
  maus.setViewDieEingabeHat(karte.get());
  maus.setRechts(true);
  karte->verarbeiteMausEingabe(&maus);
  EXPECT_EQ(zustand.getSpielansichtsPosition(), mitte);
  maus.setRechts(false);
  maus.setLinks(true);
  // A drag that another view took (one begun on the map) crosses the minimap without moving the view.
  CTView anderer(CViewRechteck(CRechteck(0, 0, 1, 1)));
  maus.setViewDieEingabeHat(&anderer);
  karte->verarbeiteMausEingabe(&maus);
  EXPECT_EQ(zustand.getSpielansichtsPosition(), mitte);
  maus.setViewDieEingabeHat(karte.get());
  karte->verarbeiteMausEingabe(&maus);
  EXPECT_EQ(zustand.getSpielansichtsPosition(), ecke);
  // Elsewhere: the pixel times the scale, rounded.
  maus.setRelativeMausPosition(CIntvector2D(40, 30));
  karte->verarbeiteMausEingabe(&maus);
  const CFloatVektor2D f = karte->getSkalierung();
  const CKoordinate erwartet(CIntvector2D(CFloatVektor2D(40.0f * f.getX(), 30.0f * f.getY())));
  const CIntvector2D dort = zustand.getSpielansichtsPosition();
  zustand.setZentralesFeld(erwartet);
  EXPECT_EQ(dort, zustand.getSpielansichtsPosition());

  // Pressing does nothing, releasing steps from the current factor; both ends hold.
  auto bisZumZiel = [&] {
    for (int i = 0; i < 400 && zustand.getZoomfaktorSpielansicht() != zustand.getZielZoomfaktor(); ++i)
      s.spiel.manager->schritt();
  };
  bisZumZiel();
  const float schritt = KUkZoom::schritt();
  const float start = zustand.getZielZoomfaktor();
  karte->wennZoomInKnopf(true);
  EXPECT_FLOAT_EQ(zustand.getZielZoomfaktor(), start);
  karte->wennZoomInKnopf(false);
  EXPECT_FLOAT_EQ(zustand.getZielZoomfaktor(), std::min(start * schritt, KUkZoom::maximal()));
  for (int i = 0; i < 6; ++i)
  {
    bisZumZiel();
    karte->wennZoomInKnopf(false);
  }
  EXPECT_FLOAT_EQ(zustand.getZielZoomfaktor(), KUkZoom::maximal());
  bisZumZiel();
  karte->wennZoomOutKnopf(true);
  EXPECT_FLOAT_EQ(zustand.getZielZoomfaktor(), KUkZoom::maximal());
  for (int i = 0; i < 6; ++i)
  {
    bisZumZiel();
    karte->wennZoomOutKnopf(false);
  }
  EXPECT_FLOAT_EQ(zustand.getZielZoomfaktor(), KUkZoom::minimal());
  EXPECT_GT(schritt, 1.0f);
}

TEST_F(UebersichtskarteTest, RahmenFolgtDerAnsichtUndBleibtInDerKarte)
{
  CTView * ausschnitt = karte->getAusschnittView();
  ASSERT_NE(ausschnitt, nullptr);
  ASSERT_NE(karte->getAusschnittRahmen(), nullptr);
  EXPECT_EQ(ausschnitt->getPosition(), CIntvector2D(0, 0));
  const int breite = karte->getAusschnittRahmen()->getBreite();
  const int hoehe = karte->getAusschnittRahmen()->getHoehe();
  ASSERT_GT(breite, 0);
  ASSERT_LT(breite, karte->getBreite());

  s.zustand().setZentralesFeld(CKoordinate(0, 0));
  EXPECT_EQ(ausschnitt->getPosition(), CIntvector2D(0, 0));
  s.zustand().setZentralesFeld(CKoordinate(s.map().getAnzahlSpalten() + 60, s.map().getAnzahlZeilen() + 60));
  const CIntvector2D p = ausschnitt->getPosition();
  EXPECT_EQ(p.getX(), karte->getBreite() - breite);
  if (hoehe < karte->getHoehe())
  {
    EXPECT_EQ(p.getY(), karte->getHoehe() - hoehe);
  }

  // A zoom change builds the frame anew for the new section size and puts it in place.
  s.zustand().setZentralesFeld(CKoordinate(30, 30));
  s.zustand().setZoomfaktorSpielansicht(KUkZoom::maximal());
  for (int i = 0; i < 200 && s.zustand().getZoomfaktorSpielansicht() != s.zustand().getZielZoomfaktor(); ++i)
    s.spiel.manager->schritt();
  ASSERT_NE(karte->getAusschnittRahmen(), nullptr);
  EXPECT_NE(karte->getAusschnittRahmen()->getBreite(), breite);
}

// An earthquake's blows demolish buildings with every map listener of a game on screen alive: the
// minimap, the game view's drawers and the simulation's own. The demolished building is recycled
// before the map announces the change, so no listener may read it through the record's former
// field (the sanitizer build catches a listener that does).
TEST_F(UebersichtskarteTest, ErdbebenReisstGebaeudeAbWaehrendAlleZuhoeren)
{
  const CKoordinate felder[] = {CKoordinate(30, 30), CKoordinate(40, 40), CKoordinate(24, 36), CKoordinate(36, 22)};
  const char * const typen[] = {"FeriantenInformation", "Strandhotel", "Strandhotel", "FeriantenInformation"};
  std::vector<CKoordinate> bebaut;
  for (std::size_t i = 0; i < std::size(felder); ++i)
  {
    // A tree under the building: the vegetation drawer compares the field's growth before and after.
    s.map().getFeld(felder[i])->setBaumArt(KUkUntergrund::mcBaum);
    IGebaeude * gebaeude = platziere(typen[i], felder[i], &s.lokal());
    ASSERT_NE(gebaeude, nullptr) << typen[i];
    CBauFlaechenIterator it = CBauFlaeche(&s.map(), *gebaeude).getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      bebaut.push_back(it.getKoordinate());
  }
  s.ansicht().zeigeDich();
  zeichne();
  gemalt();
  ASSERT_FALSE(karte->getSollGezeigtWerden());

  // The hotels go first, so that the minimap still recolours single fields when they go.
  for (const CKoordinate & feld : {felder[1], felder[2], felder[0], felder[3]})
  {
    CBauFlaeche schlag(&s.map(), feld, 1, 1);
    CSimulationsBefehlFlaecheAbreissen(schlag).fuehreAus();
    if (feld == felder[2])
    {
      EXPECT_TRUE(karte->istTeilweiseNeuzeichnen()) << "a hotel's fields are recoloured alone";
      EXPECT_FALSE(karte->getVeraenderteFelder().empty());
    }
  }
  EXPECT_TRUE(karte->getSollGezeigtWerden());
  EXPECT_FALSE(karte->istTeilweiseNeuzeichnen()) << "an office that goes changes the darkening everywhere";

  for (const CKoordinate & feld : bebaut)
    EXPECT_TRUE(s.map().getFeld(feld)->hatKeinGebaeude()) << feld.alsString();
  s.ansicht().zeigeDich();
  zeichne();
  std::map<TUkPunkt, const IGrafikObjekt *> jeFeld;
  for (const SUkMalen & m : gemalt())
    jeFeld.emplace(m.feld, m.bild);
  for (const CKoordinate & feld : bebaut)
  {
    const auto m = jeFeld.find({feld.getSpalte(), feld.getZeile()});
    ASSERT_NE(m, jeFeld.end()) << feld.alsString();
    EXPECT_EQ(m->second, bildFuer(*s.map().getFeld(feld))) << feld.alsString() << ": the minimap shows the ground again";
  }
}
