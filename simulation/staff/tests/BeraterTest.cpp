// The advisor in a running game over the shipped data: his six states and their text form, the
// jobs on a building and their effect on every way out of the work, the campaigns by place and the
// advertisements they leave, his influence on passing guests, the demolition lock and his save
// record. He is hired at the airport and walks a footpath past an information office, a snack bar
// and a hotel.

#include "foundation/CHimmelsRichtung.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/AWerbung.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CWerbungFlughafen.h"
#include "simulation/buildings/CWerbungTI.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/ABeraterZustand.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CBeraterFabrik.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A second state under a name already taken.
class CBeraterDoppelterZustand : public ABeraterZustand
{
public:
  CBeraterDoppelterZustand() : ABeraterZustand("Warten") {}
  void entscheide(CBerater &) override {}
  void verlasse(CBerater &) override {}
  void betrete(CBerater &) override {}
};

// The amounts advisors spend for their employers.
class CBeraterAusgaben : public CAngestellter::TVerbindungGeld
{
public:
  CBeraterAusgaben() { CAngestellter::anmeldenAnEreignisGeldAusgabeAngestellter(this); }
  ~CBeraterAusgaben() override { CAngestellter::abmeldenVonEreignisGeldAusgabeAngestellter(this); }
  void aufrufen(const CAngestellter &, std::uint32_t betrag) override { mSumme += static_cast<int>(betrag); }
  int mSumme = 0;
};

class BeraterTest : public AZugangsSpielTest
{
protected:
  void SetUp() override
  {
    CBerater::reset();
    starte(40);
    mpSpieler = dynamic_cast<ASpieler *>(*ASpieler::getSpielerListe().begin());
    ASSERT_NE(mpSpieler, nullptr);
    mpFlughafen = &stelleAuf("Flughafen", CKoordinate(20, 20));
    mpTI = &eigenes("FeriantenInformation", CKoordinate(17, 15));
    mpImbiss = &eigenes("Imbissbude", CKoordinate(15, 17));
    mpHotel = &eigenes("Strandhotel", CKoordinate(14, 12));
    mpZuHotel = &eigenes("Strandhotel", CKoordinate(9, 11));
    // A footpath from the airport's north-west side to (12,12), past all of them.
    for (int schritt = 1; schritt <= 8; ++schritt)
      legeWeg(CKoordinate(20 - schritt, 20 - schritt), 4, schritt == 8 ? 0x2 : 0xA);
    for (IGebaeude * haus : {mpFlughafen, mpTI, mpImbiss, mpHotel, mpZuHotel})
      ASSERT_NE(haus->getZugangsKnoten("AngestelltenZugang"), nullptr) << haus->getName();
    mpBerater = dynamic_cast<CBerater *>(mpSpieler->stelleAngestelltenEin("Berater"));
    ASSERT_NE(mpBerater, nullptr);
    ASSERT_TRUE(mpBerater->istAmWarten());
  }
  void TearDown() override { CBerater::reset(); }

  IGebaeude & eigenes(const std::string & typ, const CKoordinate & anker)
  {
    IGebaeude & haus = stelleAuf(typ, anker, true);
    haus.setBesitzer(*mpSpieler);
    return haus;
  }

  // Runs the game until the condition holds, at most that many steps; false when it never did.
  bool laufeBis(const std::function<bool()> & bedingung, int hoechstens = 5000)
  {
    for (int schritt = 0; schritt < hoechstens && !bedingung(); ++schritt)
      simulation().schritt();
    return bedingung();
  }
  bool arbeitetAn(TBeraterJobs job, IGebaeude & gebaeude)
  {
    mpBerater->setJob(job, &gebaeude);
    return laufeBis([this] { return mpBerater->istAmBearbeitenDesJobs(); });
  }
  int ausgaben() const { return mAusgaben.mSumme; }
  std::uint32_t jetzt() { return simulation().getZeitInSchritten(); }
  // The advertisement the running campaign placed on the building, or null.
  const AWerbung * gemerkteWerbung(const IGebaeude & gebaeude) const
  {
    const auto & liste = mpBerater->getGebaeudeWerbungsMerkListe();
    const auto eintrag = liste.find(gebaeude.getGebaeudeID().getText());
    return eintrag == liste.end() ? nullptr : AWerbung::finde(eintrag->second);
  }

  ASpieler * mpSpieler = nullptr;
  IGebaeude * mpFlughafen = nullptr;
  IGebaeude * mpTI = nullptr;
  IGebaeude * mpImbiss = nullptr;
  IGebaeude * mpHotel = nullptr;
  IGebaeude * mpZuHotel = nullptr;
  CBerater * mpBerater = nullptr;
  CBeraterAusgaben mAusgaben;
};
} // namespace

// Names, queries and the quoted text form of the six states, in a registry of their own; an
// unknown name reads as none, and a second state under a taken name does not replace the first.
TEST(BeraterZustandTest, ZustaendeUndIhreNamen)
{
  struct SFall
  {
    ABeraterZustand * zustand;
    const char * name;
    bool (ABeraterZustand::*frage)() const;
  };
  const std::vector<SFall> faelle = {
    {&CBeZAufDemWegZumJob::getInstanz(), "Auf Dem Weg Zu Job", &ABeraterZustand::istAufDemWegZumJob},
    {&CBeZAufDemWegZumWarten::getInstanz(), "Auf Dem Weg Zum Warten", &ABeraterZustand::istAufDemWegZumWarten},
    {&CBeZWarten::getInstanz(), "Warten", &ABeraterZustand::istAmWarten},
    {&CBeZBearbeiteJob::getInstanz(), "Bearbeite Job", &ABeraterZustand::istAmBearbeitenDesJobs},
    {&CBeZBeendeJob::getInstanz(), "Beende Job", &ABeraterZustand::istAmBeendenDesJobs},
    {&CBeZEntlassen::getInstanz(), "Entlassen", &ABeraterZustand::istEntlassen},
  };
  for (const SFall & fall : faelle)
  {
    EXPECT_EQ(fall.zustand->getName(), fall.name);
    EXPECT_EQ(ABeraterZustand::getZustand(fall.name), fall.zustand);
    for (const SFall & andere : faelle)
      EXPECT_EQ((fall.zustand->*andere.frage)(), &fall == &andere) << fall.name << " / " << andere.name;
    std::ostringstream aus;
    aus << fall.zustand;
    EXPECT_EQ(aus.str(), std::string("\"") + fall.name + "\"");
    std::istringstream ein(aus.str());
    ABeraterZustand * gelesen = nullptr;
    ein >> gelesen;
    EXPECT_EQ(gelesen, fall.zustand);
  }
  std::istringstream unbekannt("\"Beraten\"");
  ABeraterZustand * gelesen = &CBeZWarten::getInstanz();
  unbekannt >> gelesen;
  EXPECT_EQ(gelesen, nullptr);

  CLogMitschnitt log;
  const CBeraterDoppelterZustand doppelt;
  EXPECT_EQ(ABeraterZustand::getZustand("Warten"), &CBeZWarten::getInstanz()) << "the first stays";
}

// The tables of the jobs: work-edge names, pictures, the advertising kind of each campaign job
// (job 5 is kind 3, job 8 kind 1) and no job outside 0 to 8.
TEST(BeraterZustandTest, JobTabellen)
{
  const std::vector<std::pair<TBeraterJobs, TWerbeArten>> arten = {
    {WerbungAllgemein, WA_Allgemein}, {WerbungSzene, WA_Szene}, {WerbungKultur, WA_Kultur},
    {WerbungFamilie, WA_Familie},     {WerbungFitness, WA_Fitness}};
  for (const auto & [job, art] : arten)
    EXPECT_EQ(CBerater::getWerbeArt(job), art) << job;
  EXPECT_EQ(CBerater::getArbeitsKantenAnfangsString(Stilllegung), "FStilllegung");
  EXPECT_EQ(CBerater::getArbeitsKantenAnfangsString(WerbungFitness), "FWerbungFitness");
  EXPECT_EQ(CBerater::getAktionsBild(PreisSenken), "%Ingamemenue%angestellte/berater/knopf_preissenken.png");
  for (int falsch : {-1, 9, 12})
  {
    EXPECT_EQ(CBerater::getArbeitsKantenAnfangsString(static_cast<TBeraterJobs>(falsch)),
              "Fehler in getArbeitsKantenAnfangsString() beim Berater");
    EXPECT_EQ(CBerater::getAktionsBild(static_cast<TBeraterJobs>(falsch)), "");
    EXPECT_FALSE(CBerater::istGueltigerJob(falsch));
  }
}

// Jobs 0 to 3 run 1000 steps, cost nothing, mark the building while they run and change it when
// the work ends; then he walks off and waits.
TEST_F(BeraterTest, VerwaltungsJobsWirkenAmEnde)
{
  struct SFall
  {
    TBeraterJobs job;
    std::function<bool(IGebaeude &)> vorher, nachher;
  };
  const std::vector<SFall> faelle = {
    {PreisHeben, [](IGebaeude & g) { return g.getPreisNiveau() == PN_Mittel; },
     [](IGebaeude & g) { return g.getPreisNiveau() == PN_Hoch; }},
    {PreisSenken, [](IGebaeude & g) { return g.getPreisNiveau() == PN_Hoch; },
     [](IGebaeude & g) { return g.getPreisNiveau() == PN_Mittel; }},
    {Stilllegung, [](IGebaeude & g) { return !g.istStillgelegt(); }, [](IGebaeude & g) { return g.istStillgelegt(); }},
    {StilllegungAufheben, [](IGebaeude & g) { return g.istStillgelegt(); },
     [](IGebaeude & g) { return !g.istStillgelegt(); }},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.job);
    ASSERT_TRUE(fall.vorher(*mpImbiss));
    const int geld = ausgaben();
    ASSERT_TRUE(arbeitetAn(fall.job, *mpImbiss));
    EXPECT_EQ(mpBerater->getArbeitsEndZeit(), jetzt() + 1000);
    EXPECT_EQ(mpImbiss->getBeraterJob(), fall.job);
    EXPECT_TRUE(mpBerater->istBeimJob());
    EXPECT_EQ(mpBerater->getStatistik().getAktuellenWert(0), 100) << "active in the staff statistics";
    EXPECT_TRUE(fall.vorher(*mpImbiss)) << "nothing changes before the end";
    EXPECT_EQ(mpBerater->getAktionsBildDateiName(), CBerater::getAktionsBild(fall.job));
    ASSERT_TRUE(laufeBis([this] { return !mpBerater->istAmBearbeitenDesJobs(); }, 1200));
    EXPECT_GT(jetzt(), mpBerater->getArbeitsEndZeit());
    EXPECT_TRUE(fall.nachher(*mpImbiss));
    EXPECT_EQ(mpImbiss->getBeraterJob(), KeinBeraterJob);
    EXPECT_EQ(mpBerater->getJobGebaeude(), nullptr);
    EXPECT_EQ(mpBerater->getJob(), fall.job) << "the job value stays";
    ASSERT_TRUE(laufeBis([this] { return mpBerater->istAmWarten(); }));
    EXPECT_EQ(mpBerater->getStatistik().getAktuellenWert(2), 100) << "waiting in the staff statistics";
    EXPECT_EQ(ausgaben(), geld) << "free of charge";
  }
}

// Whatever takes him off a price job, the job takes effect then: a new order elsewhere (closing
// another building, which must not close the one he leaves), a field, an abort, a dismissal.
TEST_F(BeraterTest, WirkungBeiJedemAusstieg)
{
  const std::vector<std::pair<const char *, std::function<void()>>> ausstiege = {
    {"neuer Auftrag", [this] { mpBerater->setJob(Stilllegung, mpHotel); }},
    {"Feld", [this] { mpBerater->schickeZuKoordinate(CKoordinate(13, 13)); }},
    {"Abbruch", [this] { mpBerater->brecheAktionAb(); }},
    {"Entlassung", [this] { mpBerater->entlasse(); }},
  };
  for (const auto & [name, ausstieg] : ausstiege)
  {
    SCOPED_TRACE(name);
    mpImbiss->senkePreisNiveau();
    ASSERT_EQ(mpImbiss->getPreisNiveau(), PN_Niedrig);
    ASSERT_TRUE(arbeitetAn(PreisHeben, *mpImbiss));
    for (int schritt = 0; schritt < 50; ++schritt)
      simulation().schritt();
    ausstieg();
    EXPECT_FALSE(mpBerater->istAmBearbeitenDesJobs());
    EXPECT_EQ(mpImbiss->getPreisNiveau(), PN_Mittel);
    EXPECT_FALSE(mpImbiss->istStillgelegt());
    EXPECT_EQ(mpImbiss->getBeraterJob(), KeinBeraterJob);
    EXPECT_TRUE(mpImbiss->kannAbgerissenWerden());
  }
  EXPECT_TRUE(mpBerater->istEntlassen());
  EXPECT_FALSE(mpHotel->istStillgelegt()) << "the new order had not begun";
}

// An order to his own job building changes only the job value: the work goes on to its old end and
// ends with the effect of the new value.
TEST_F(BeraterTest, NeuerJobAmSelbenGebaeude)
{
  ASSERT_TRUE(arbeitetAn(PreisHeben, *mpImbiss));
  const std::uint32_t ende = mpBerater->getArbeitsEndZeit();
  mpBerater->setJob(Stilllegung, mpImbiss);
  EXPECT_TRUE(mpBerater->istAmBearbeitenDesJobs());
  EXPECT_EQ(mpBerater->getArbeitsEndZeit(), ende);
  ASSERT_TRUE(laufeBis([this] { return !mpBerater->istAmBearbeitenDesJobs(); }, 1200));
  EXPECT_TRUE(mpImbiss->istStillgelegt());
  EXPECT_EQ(mpImbiss->getPreisNiveau(), PN_Mittel);
}

// At an ordinary building a campaign runs 100 steps, costs its price when it begins and leaves one
// local advertisement of its kind, which stays after the work; a second one while it still runs
// places nothing, yet runs and costs the same.
TEST_F(BeraterTest, WerbungAmGebaeude)
{
  int geld = ausgaben();
  ASSERT_TRUE(arbeitetAn(WerbungFitness, *mpImbiss));
  EXPECT_EQ(mpBerater->getArbeitsEndZeit(), jetzt() + 100);
  EXPECT_EQ(ausgaben(), geld + 1000);
  const AWerbung * werbung = gemerkteWerbung(*mpImbiss);
  ASSERT_NE(werbung, nullptr);
  EXPECT_TRUE(werbung->istLokaleWerbung());
  EXPECT_EQ(werbung->getArt(), WA_Fitness);
  const std::string id = werbung->getID().getText();
  EXPECT_FALSE(mpImbiss->kannAbgerissenWerden()) << "advertised by an advisor";
  EXPECT_FALSE(CBerater::keinBeraterBewirbtDiesesGebaeude(*mpImbiss));
  EXPECT_TRUE(mpBerater->istSchonEinAndererBeraterAnDiesemGebaeudeAmArbeiten(*mpImbiss));
  ASSERT_TRUE(laufeBis([this] { return mpBerater->istAmWarten(); }));
  EXPECT_NE(AWerbung::finde(id), nullptr) << "stays on the building";
  EXPECT_TRUE(mpBerater->getGebaeudeWerbungsMerkListe().empty());
  EXPECT_TRUE(mpImbiss->kannAbgerissenWerden());

  geld = ausgaben();
  ASSERT_TRUE(arbeitetAn(WerbungSzene, *mpImbiss));
  EXPECT_EQ(ausgaben(), geld + 1000);
  EXPECT_EQ(mpBerater->getArbeitsEndZeit(), jetzt() + 100);
  EXPECT_TRUE(mpBerater->getGebaeudeWerbungsMerkListe().empty()) << "the building still carries one";
}

// From the information office a campaign runs 1000 steps: the office carries the carrier kind and
// every open building of the player in its catchment the campaign's kind, offices, closed and
// ownerless buildings excepted. Sent to a field, he takes them all off again.
TEST_F(BeraterTest, WerbungVonDerInformation)
{
  mpZuHotel->Stillegen();
  IGebaeude & herrenlos = stelleAuf("Imbissbude", CKoordinate(12, 14), true);
  ASSERT_TRUE(arbeitetAn(WerbungKultur, *mpTI));
  EXPECT_EQ(mpBerater->getArbeitsEndZeit(), jetzt() + 1000);
  const AWerbung * traeger = gemerkteWerbung(*mpTI);
  ASSERT_NE(traeger, nullptr);
  EXPECT_EQ(traeger->getArt(), WA_Werbetraeger);
  for (IGebaeude * haus : {mpImbiss, mpHotel})
  {
    const AWerbung * werbung = gemerkteWerbung(*haus);
    ASSERT_NE(werbung, nullptr) << haus->getName();
    EXPECT_NE(dynamic_cast<const CWerbungTI *>(werbung), nullptr);
    EXPECT_EQ(werbung->getArt(), WA_Kultur);
  }
  EXPECT_EQ(mpBerater->getGebaeudeWerbungsMerkListe().size(), 3u) << "closed and ownerless get none";
  EXPECT_EQ(mpBerater->getGebaeudeWerbungsMerkListe().count(herrenlos.getGebaeudeID().getText()), 0u);

  std::vector<std::string> ids;
  for (const auto & [gebaeude, werbung] : mpBerater->getGebaeudeWerbungsMerkListe())
    ids.push_back(werbung);
  mpBerater->schickeZuKoordinate(CKoordinate(13, 13));
  for (const std::string & id : ids)
    EXPECT_EQ(AWerbung::finde(id), nullptr) << id;
  EXPECT_TRUE(mpBerater->istAufDemWegZumWarten());
}

// From the airport a campaign runs 1000 steps and reaches every open hotel of the player; the
// airport carries the carrier kind.
TEST_F(BeraterTest, WerbungAmFlughafen)
{
  mpZuHotel->Stillegen();
  // He stands at the airport's staff access: he goes somewhere first.
  ASSERT_TRUE(arbeitetAn(PreisSenken, *mpImbiss));
  ASSERT_TRUE(arbeitetAn(WerbungFamilie, *mpFlughafen));
  EXPECT_EQ(mpBerater->getArbeitsEndZeit(), jetzt() + 1000);
  ASSERT_NE(gemerkteWerbung(*mpFlughafen), nullptr);
  EXPECT_EQ(gemerkteWerbung(*mpFlughafen)->getArt(), WA_Werbetraeger);
  const AWerbung * hotel = gemerkteWerbung(*mpHotel);
  ASSERT_NE(hotel, nullptr);
  EXPECT_NE(dynamic_cast<const CWerbungFlughafen *>(hotel), nullptr);
  EXPECT_EQ(hotel->getArt(), WA_Familie);
  EXPECT_EQ(mpBerater->getGebaeudeWerbungsMerkListe().size(), 2u) << "no closed hotel, no snack bar";
}

// A guest arriving on one of the four edge neighbours of his field while he advertises a snack bar
// is offered it and turns to it when he rates it above his current choice; on his own field or at a
// corner nobody is, nor while he advertises a hotel. A guest is recorded once, with the job and 100
// steps of thought bubble; the record goes with the guest.
TEST_F(BeraterTest, EinflussAufGaeste)
{
  // A cheap snack bar against a dear hotel.
  mpImbiss->senkePreisNiveau();
  mpZuHotel->erhoehePreisNiveau();
  ASSERT_TRUE(arbeitetAn(WerbungAllgemein, *mpImbiss));
  CUrlauberFabrik & gaeste = wege().getUrlauberFabrik();
  CWegeGraphFusswegeUrlauber & graph = wege().getWegeGraphUrlauber();
  std::vector<CUrlauber *> gemacht;
  // A guest standing on the field (as moving objects count fields), heading for the dear hotel.
  const auto gastAuf = [&](const CKoordinate & k) -> CUrlauber * {
    CUrlauber * gast = gaeste.produziere(gaeste.getUrlauberTyp("Sportler"));
    for (CWegeKnoten * knoten : graph.getKnotenListe())
    {
      gast->setAufenthaltsort(*knoten);
      if (gast->getFeldKoordinate() == k)
        break;
    }
    if (gast->getFeldKoordinate() != k)
    {
      gaeste.recycle(static_cast<CMobil &>(*gast));
      return nullptr;
    }
    gast->setzeZielGebaeude(*mpZuHotel);
    gemacht.push_back(gast);
    return gast;
  };
  const auto erfasst = [](const CUrlauber & gast) {
    return CBerater::getUrlauberDieBeeinflusstWerden()->count(gast.getUrlauberID()) > 0;
  };
  int gewonnen = 0;
  const CKoordinate feld = mpBerater->getFeldKoordinate();
  for (unsigned char richtung = 0; richtung < 8; ++richtung)
  {
    // Guests differ in what they ask for: on an edge neighbour one who rates the snack bar higher is
    // looked for among a few.
    const CKoordinate k = feld.getBenachbarteKoordinate(CHimmelsRichtung(richtung));
    CUrlauber * gast = nullptr;
    bool besser = false;
    for (int versuch = 0; versuch < 20 && !besser; ++versuch)
    {
      gast = gastAuf(k);
      if (gast == nullptr)
        break;
      besser = gast->ermittleAttraktionBewertungOhneErreichbarkeit(mpImbiss) >
               gast->ermittleAttraktionBewertungOhneErreichbarkeit(mpZuHotel);
      if (richtung % 2 == 0)
        break;
    }
    if (gast == nullptr)
      continue;
    mpBerater->beeinflusseUrlauberWennDuWillst(gast);
    EXPECT_EQ(erfasst(*gast), richtung % 2 == 1 && besser) << int(richtung);
    if (!erfasst(*gast))
      continue;
    ++gewonnen;
    EXPECT_EQ(gast->getAktuellesZielGebaeude(), mpImbiss);
    const auto & eintrag = CBerater::getUrlauberDieBeeinflusstWerden()->at(gast->getUrlauberID());
    EXPECT_EQ(eintrag.mJob, WerbungAllgemein);
    EXPECT_EQ(eintrag.mBisZeit, jetzt() + 100);
    simulation().schritt();
    gast->setzeZielGebaeude(*mpZuHotel);
    mpBerater->beeinflusseUrlauberWennDuWillst(gast);
    EXPECT_EQ(CBerater::getUrlauberDieBeeinflusstWerden()->at(gast->getUrlauberID()).mBisZeit, eintrag.mBisZeit)
      << "the first record stays";
  }
  EXPECT_GT(gewonnen, 0) << "the footpath passes an edge neighbour";
  if (CUrlauber * hier = gastAuf(feld))
  {
    mpBerater->beeinflusseUrlauberWennDuWillst(hier);
    EXPECT_FALSE(erfasst(*hier)) << "his own field";
  }

  // Advertising the hotel wins nobody directly.
  ASSERT_TRUE(arbeitetAn(WerbungAllgemein, *mpHotel));
  const CKoordinate amHotel = mpBerater->getFeldKoordinate();
  for (unsigned char richtung : {1, 3, 5, 7})
    if (CUrlauber * gast = gastAuf(amHotel.getBenachbarteKoordinate(CHimmelsRichtung(richtung))))
    {
      mpBerater->beeinflusseUrlauberWennDuWillst(gast);
      EXPECT_FALSE(erfasst(*gast)) << int(richtung);
    }
  for (CUrlauber * gast : gemacht)
    gaeste.recycle(static_cast<CMobil &>(*gast));
  EXPECT_TRUE(CBerater::getUrlauberDieBeeinflusstWerden()->empty()) << "entries go with their guests";
}

// The record: " #0 " for no building and "Werbung { } " for an empty list; at work the building,
// the remembered advertisement, the end step, the quoted state directly followed by the job; it
// reads back into the same text and state without running the entry. An unknown state fails it.
TEST_F(BeraterTest, SpeichernUndLesen)
{
  CBeraterFabrik & fabrik = wege().getBeraterFabrik();
  std::ostringstream ohne;
  ohne << *mpBerater;
  EXPECT_NE(ohne.str().find(mpBerater->getBeraterID().getText() + "  #0  Werbung { } 0\"Warten\"9 0 "),
            std::string::npos)
    << ohne.str();

  ASSERT_TRUE(arbeitetAn(WerbungFitness, *mpImbiss));
  std::ostringstream aus;
  aus << fabrik;
  EXPECT_EQ(aus.str().rfind("Berater { 1\n", 0), 0u);
  const std::string eintrag = " ( " + mpImbiss->getGebaeudeID().getText() + "  => " +
                              gemerkteWerbung(*mpImbiss)->getID().getText() + "  ) } " +
                              std::to_string(mpBerater->getArbeitsEndZeit()) + "\"Bearbeite Job\"8 100 ";
  EXPECT_NE(aus.str().find(eintrag), std::string::npos) << aus.str();

  std::istringstream ein(aus.str());
  ein >> fabrik;
  ASSERT_TRUE(ein);
  ASSERT_EQ(fabrik.getProduktListe().size(), 1u);
  CBerater & gelesen = *fabrik.getProduktListe().front();
  EXPECT_TRUE(gelesen.istAmBearbeitenDesJobs());
  EXPECT_EQ(gelesen.getJobGebaeude(), mpImbiss);
  EXPECT_EQ(mpSpieler->getAngestelltenPool()->getBerater().front(), &gelesen);
  std::ostringstream wieder;
  wieder << fabrik;
  EXPECT_EQ(wieder.str(), aus.str());

  CLogMitschnitt log;
  for (const auto & [alt, neu] : std::vector<std::pair<std::string, std::string>>{
         {"\"Bearbeite Job\"", "\"Beraten\""}, {"=>", "->"}})
  {
    std::string text = aus.str();
    text.replace(text.find(alt), alt.size(), neu);
    std::istringstream falsch(text);
    falsch >> fabrik;
    EXPECT_TRUE(fabrik.getProduktListe().empty()) << neu;
  }
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "unbekannter Zustand"));
  std::istringstream abgebrochen(aus.str().substr(0, aus.str().find("=>")));
  abgebrochen >> fabrik;
  EXPECT_TRUE(fabrik.getProduktListe().empty()) << "the reader stops at the end of the input";
}

// A building taken away while he works for it leaves him without job building, on his way to wait.
TEST_F(BeraterTest, GebaeudeVerschwindetWaehrendDerArbeit)
{
  IGebaeude & bar = eigenes("Imbissbude", CKoordinate(12, 14));
  ASSERT_TRUE(arbeitetAn(WerbungAllgemein, bar));
  fabrik().recycleGebaeudeKompositum(bar);
  EXPECT_EQ(mpBerater->getJobGebaeude(), nullptr);
  EXPECT_FALSE(mpBerater->istAmBearbeitenDesJobs());
  EXPECT_TRUE(mpBerater->getGebaeudeWerbungsMerkListe().empty());
  for (int schritt = 0; schritt < 200; ++schritt)
    simulation().schritt();
}
