// The entertainer on its own: the six states and their text form, the order of steps when it is
// sent, works and is called off, its price and end of work, its progress, its influence on the
// guests standing on its field, and its save record.

#include "simulation/staff/CAnimateur.h"

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CEreignisVerbindung2.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"
#include "simulation/staff/AAnimateurZustand.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CAnimateurID.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Records the progress reports and the state changes of every employee.
class CAnimateurBeobachter : public CEreignisVerbindung2<CAngestellter *, int>
{
public:
  CAnimateurBeobachter() { CAngestellter::anmeldenAnFortschrittBeimArbeitenAendernSich(this); }
  ~CAnimateurBeobachter() override { CAngestellter::abmeldenVonFortschrittBeimArbeitenAendernSich(this); }
  void aufrufen(CAngestellter *, int fortschritt) override { mFortschritte.push_back(fortschritt); }
  std::vector<int> mFortschritte;
};

class CAnimateurWarteZaehler : public CEreignisVerbindung1<CAngestellter *>
{
public:
  CAnimateurWarteZaehler() { CAngestellter::anmeldenAnAngestellterFaengtAnZuWarten(this); }
  ~CAnimateurWarteZaehler() override { CAngestellter::abmeldenVonAngestellterFaengtAnZuWarten(this); }
  void aufrufen(CAngestellter *) override { ++mAnzahl; }
  int mAnzahl = 0;
};

// A second state under a name already taken.
class CAnimateurDoppelterZustand : public AAnimateurZustand
{
public:
  CAnimateurDoppelterZustand() : AAnimateurZustand("Warten") {}
  void entscheide(CAnimateur &) override {}
  void verlasse(CAnimateur &) override {}
  void betrete(CAnimateur &) override {}
};

// Guests of the two test types and an entertainer factory with one entertainer type, on the
// calendar; the entertainer and the guests stand on nodes of the guests' graph.
class AnimateurTest : public CUrlauberTest
{
protected:
  AnimateurTest()
  {
    CAnimateurID::reset();
    CAnimateur::reset();
    std::istringstream typ("Animateur J N N 2  { }  Animateur 1 Bus_Pauschal ");
    mTyp = mAnimateure.fuegePrototypHinzu(new CAngestellterTyp(typ));
    mSimulation.getZeit().setZeit(1000);
  }
  ~AnimateurTest() override { CAnimateur::reset(); }

  // A hired entertainer standing at the node, waiting.
  CAnimateur & neuerAnimateur(CWegeKnoten & knoten)
  {
    CAnimateur & animateur = *mAnimateure.produziere(*mTyp);
    animateur.setAufenthaltsort(knoten);
    animateur.setArbeitgeber(&mSpieler);
    mSpieler.getAngestelltenPool()->fuegeAngestelltenZu(&animateur);
    animateur.wennAngekommen(); // set down: it starts to wait
    return animateur;
  }

  // A guest at the node whose need `beduerfnis` has the value.
  CUrlauber & gastMit(CWegeKnoten & knoten, int beduerfnis, float wert)
  {
    CUrlauber & urlauber = neuerUrlauber();
    urlauber.setAufenthaltsort(knoten);
    const float jetzt = urlauber.getBeduerfnisWerte().get(beduerfnis);
    switch (beduerfnis)
    {
    case 0: urlauber.beeinflussteHungerBeduerfnisWert(wert - jetzt); break;
    case 1: urlauber.beeinflussteSportBeduerfnisWert(wert - jetzt); break;
    case 2: urlauber.beeinflussteErholungBeduerfnisWert(wert - jetzt); break;
    case 3: urlauber.beeinflussteSpassBeduerfnisWert(wert - jetzt); break;
    default: urlauber.beeinflussteAbenteuerBeduerfnisWert(wert - jetzt); break;
    }
    return urlauber;
  }

  CTestSpieler mSpieler;
  CAnimateurFabrik mAnimateure;
  const CAngestellterTyp * mTyp = nullptr;
  CWegeKnoten & mHier = mGraph.erstelleKnoten(CFloatVektor2D(40, 40));
  CWegeKnoten & mDort = mGraph.erstelleKnoten(CFloatVektor2D(400, 400));
};
} // namespace

// Names, queries and the quoted text form of the six states; an unknown name reads as none, and a
// second state under a taken name does not replace the first.
TEST_F(AnimateurTest, ZustaendeUndIhreNamen)
{
  struct SFall
  {
    AAnimateurZustand * zustand;
    const char * name;
    bool (AAnimateurZustand::*frage)() const;
  };
  const std::vector<SFall> faelle = {
    {&CAnZAufDemWegZumJob::getInstanz(), "Auf Dem Weg Zu Job", &AAnimateurZustand::istAufDemWegZumJob},
    {&CAnZAufDemWegZumWarten::getInstanz(), "Auf Dem Weg Zum Warten", &AAnimateurZustand::istAufDemWegZumWarten},
    {&CAnZWarten::getInstanz(), "Warten", &AAnimateurZustand::istAmWarten},
    {&CAnZBearbeiteJob::getInstanz(), "Bearbeite Job", &AAnimateurZustand::istAmBearbeitenDesJobs},
    {&CAnZBeendeJob::getInstanz(), "Beende Job", &AAnimateurZustand::istAmBeendenDesJobs},
    {&CAnZEntlassen::getInstanz(), "Entlassen", &AAnimateurZustand::istEntlassen},
  };
  for (const SFall & fall : faelle)
  {
    EXPECT_EQ(fall.zustand->getName(), fall.name);
    EXPECT_EQ(AAnimateurZustand::getZustand(fall.name), fall.zustand);
    for (const SFall & andere : faelle)
      EXPECT_EQ((fall.zustand->*andere.frage)(), &fall == &andere) << fall.name << " / " << andere.name;
    std::ostringstream aus;
    aus << fall.zustand;
    EXPECT_EQ(aus.str(), std::string("\"") + fall.name + "\"");
    std::istringstream ein(aus.str());
    AAnimateurZustand * gelesen = nullptr;
    ein >> gelesen;
    EXPECT_EQ(gelesen, fall.zustand);
  }
  std::istringstream unbekannt("\"Schlafen\"");
  AAnimateurZustand * gelesen = &CAnZWarten::getInstanz();
  unbekannt >> gelesen;
  EXPECT_EQ(gelesen, nullptr);
  EXPECT_EQ(AAnimateurZustand::getZustand("warten"), nullptr);

  CLogMitschnitt log;
  const CAnimateurDoppelterZustand doppelt;
  EXPECT_EQ(AAnimateurZustand::getZustand("Warten"), &CAnZWarten::getInstanz()) << "the first stays";
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Warten"));
}

// An order for the field where it stands starts the work at once: the waiting ends, the price is
// paid, the end is set from the job's duration and progress 0 is reported; a job change on the spot
// keeps price and end; the progress runs to 100 and the first arrival after the end finishes the
// job, and the next one at the target makes it wait again.
TEST_F(AnimateurTest, AuftragAmEigenenFeldUndFortschritt)
{
  CLogMitschnitt log;
  CAnimateurBeobachter beobachter;
  CAnimateurWarteZaehler warten;
  CAnimateur & animateur = neuerAnimateur(mHier);
  const CKoordinate feld = mHier.getFeldKoordinate();
  EXPECT_TRUE(animateur.istAmWarten());
  EXPECT_EQ(animateur.getZustandsBeschreibung(), "Warten");
  ASSERT_TRUE(animateur.istWartend());

  animateur.setJob(SpassHeben, feld);
  EXPECT_TRUE(animateur.istAmBearbeitenDesJobs());
  EXPECT_FALSE(animateur.istWartend());
  EXPECT_TRUE(animateur.istBeimJob());
  EXPECT_EQ(animateur.getJobKoordinate(), feld);
  EXPECT_EQ(mSpieler.getKonto().getSaldo(), 2000 - 500);
  EXPECT_EQ(animateur.getArbeitsEndZeit(), 1000u + 1250u);
  EXPECT_EQ(animateur.getAktionsBildDateiName(),
            "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_spass.png");
  EXPECT_EQ(beobachter.mFortschritte, std::vector<int>{0});

  animateur.setJob(SpassSenken, feld);
  EXPECT_EQ(animateur.getJob(), SpassSenken);
  EXPECT_EQ(mSpieler.getKonto().getSaldo(), 1500);
  EXPECT_EQ(animateur.getArbeitsEndZeit(), 2250u);

  for (std::uint32_t schritt : {1001u, 1625u, 2250u})
  {
    mSimulation.getZeit().setZeit(schritt);
    animateur.wennAngekommen();
  }
  EXPECT_EQ(beobachter.mFortschritte, (std::vector<int>{0, 1, 50, 100}));
  EXPECT_TRUE(animateur.istAmBearbeitenDesJobs());

  const int warteVorher = warten.mAnzahl;
  mSimulation.getZeit().setZeit(2251);
  ASSERT_TRUE(animateur.istMitDemJobFertig());
  animateur.wennAngekommen();
  EXPECT_TRUE(animateur.istAmBeendenDesJobs());
  EXPECT_FALSE(animateur.istBeimJob());
  EXPECT_EQ(animateur.getJobKoordinate(), CKoordinate(-1, -1));
  EXPECT_EQ(animateur.getJob(), SpassSenken) << "the job kind stays after the work";
  EXPECT_EQ(beobachter.mFortschritte.size(), 4u) << "the finishing arrival reports nothing";
  EXPECT_TRUE(animateur.istWartend()) << "the arrival rule ran at the target";
  animateur.wennAngekommen();
  EXPECT_TRUE(animateur.istAmWarten());
  EXPECT_EQ(warten.mAnzahl, warteVorher + 2) << "waiting begun, then announced again on entering";
  EXPECT_EQ(mSpieler.getKonto().getSaldo(), 1500);
}

// Orders from outside: a job elsewhere sends it on its way, a plain target and an abort end the job
// and walk to wait, and a dismissal leaves the employer.
TEST_F(AnimateurTest, UebergaengeVonAussen)
{
  CAnimateur & animateur = neuerAnimateur(mHier);
  const CKoordinate hier = mHier.getFeldKoordinate();
  const CKoordinate dort = mDort.getFeldKoordinate();
  ASSERT_NE(hier, dort);

  animateur.setJob(HungerHeben, dort);
  EXPECT_TRUE(animateur.istAufDemWegZumJob());
  EXPECT_EQ(animateur.getZustandsBeschreibung(), "Auf Dem Weg Zu Job");
  EXPECT_EQ(mSpieler.getKonto().getSaldo(), 2000) << "paid only when the work begins";
  EXPECT_FALSE(animateur.istBeimJob());

  animateur.schickeZuKoordinate(hier);
  EXPECT_TRUE(animateur.istAufDemWegZumWarten());
  EXPECT_EQ(animateur.getJob(), KeinAnimateurJob);
  EXPECT_EQ(animateur.getJobKoordinate(), CKoordinate(-1, -1));
  animateur.wennAngekommen();
  EXPECT_TRUE(animateur.istAmWarten()) << "at its target";

  animateur.setJob(SportHeben, hier);
  ASSERT_TRUE(animateur.istAmBearbeitenDesJobs());
  animateur.brecheAktionAb();
  EXPECT_TRUE(animateur.istAufDemWegZumWarten());
  EXPECT_FALSE(animateur.istArbeitend());
  EXPECT_EQ(animateur.getJob(), KeinAnimateurJob);

  animateur.setJob(SportHeben, dort);
  EXPECT_TRUE(animateur.istAufDemWegZumJob());

  animateur.entlasse();
  EXPECT_TRUE(animateur.istEntlassen());
  EXPECT_EQ(animateur.getArbeitgeber(), nullptr);
  EXPECT_EQ(mSpieler.getAngestelltenPool()->getAnzahlAnimateure(), 0);
}

// Raising acts above 60 only; lowering gives 15 below 50, 10 from 50 up to 75 and nothing from 75;
// a raise changes the other four needs by +2.
TEST_F(AnimateurTest, EinflussSchrankenUndBetraege)
{
  struct SFall
  {
    TAnimateurJobs job;
    float wert;
    float erwartet;
  };
  const std::vector<SFall> faelle = {
    {ErholungHeben, 60.5f, 50.5f}, {ErholungHeben, 60.0f, 60.0f}, {ErholungSenken, 49.5f, 64.5f},
    {ErholungSenken, 50.0f, 60.0f}, {ErholungSenken, 74.5f, 84.5f}, {ErholungSenken, 75.0f, 75.0f},
  };
  CAnimateur & animateur = neuerAnimateur(mHier);
  for (const SFall & fall : faelle)
  {
    animateur.setJob(fall.job, mHier.getFeldKoordinate());
    CUrlauber & urlauber = gastMit(mHier, 2, fall.wert);
    const float sportVorher = urlauber.getBeduerfnisWerte().get(1);
    animateur.beeinflusseUrlauberWennDuWillst(&urlauber);
    EXPECT_FLOAT_EQ(urlauber.getBeduerfnisWerte().get(2), fall.erwartet) << fall.job << " at " << fall.wert;
    const bool erhoeht = fall.job == ErholungHeben && fall.erwartet != fall.wert;
    EXPECT_FLOAT_EQ(urlauber.getBeduerfnisWerte().get(1), sportVorher + (erhoeht ? 2.0f : 0.0f));
    EXPECT_EQ(CAnimateur::getUrlauberDieBeeinflusstWerden()->count(urlauber.getUrlauberID()),
              fall.erwartet != fall.wert ? 1u : 0u);
  }
}

// Only a guest on the entertainer's own field and only while it works; a guest is recorded once,
// its first record stays, and the record goes with the guest. Guests meet every entertainer of the
// factory on their own arrival.
TEST_F(AnimateurTest, EinflussNurAmFeldUndBeimArbeiten)
{
  CAnimateur & animateur = neuerAnimateur(mHier);
  CUrlauber & fern = gastMit(mDort, 0, 70.0f);
  CUrlauber & nah = gastMit(mHier, 0, 70.0f);
  animateur.beeinflusseUrlauberWennDuWillst(&nah);
  EXPECT_FLOAT_EQ(nah.getBeduerfnisWerte().get(0), 70.0f) << "not working";

  animateur.setJob(HungerHeben, mHier.getFeldKoordinate());
  animateur.beeinflusseUrlauberWennDuWillst(&fern);
  EXPECT_FLOAT_EQ(fern.getBeduerfnisWerte().get(0), 70.0f) << "another field";
  animateur.beeinflusseUrlauberWennDuWillst(&nah);
  EXPECT_FLOAT_EQ(nah.getBeduerfnisWerte().get(0), 60.0f);
  const auto & liste = *CAnimateur::getUrlauberDieBeeinflusstWerden();
  ASSERT_EQ(liste.count(nah.getUrlauberID()), 1u);
  EXPECT_EQ(liste.at(nah.getUrlauberID()).mJob, HungerHeben);
  EXPECT_EQ(liste.at(nah.getUrlauberID()).mBisZeit, 1100u);

  mSimulation.getZeit().setZeit(1500);
  animateur.setJob(HungerSenken, mHier.getFeldKoordinate());
  nah.guckeObEinflussDurchAnimation();
  EXPECT_FLOAT_EQ(nah.getBeduerfnisWerte().get(0), 70.0f) << "60 lies in the band of 10";
  EXPECT_EQ(liste.at(nah.getUrlauberID()).mJob, HungerHeben) << "the first record stays";
  EXPECT_EQ(liste.at(nah.getUrlauberID()).mBisZeit, 1100u);
  EXPECT_EQ(liste.size(), 1u);

  const CUrlauberID weg = nah.getUrlauberID();
  mFabrik.recycle(static_cast<CMobil &>(nah));
  EXPECT_EQ(liste.count(weg), 0u) << "gone with its guest";
}

// The record: the staff member's, then identity, job field, end step, the quoted state name
// directly followed by the job number, and the duration; it reads back into the same values and
// state without running the state's entry.
TEST_F(AnimateurTest, SpeichernUndLesen)
{
  CLogMitschnitt log;
  CAnimateur & animateur = neuerAnimateur(mHier);
  animateur.setJob(AbenteuerSenken, mDort.getFeldKoordinate());
  std::ostringstream feld;
  feld << mDort.getFeldKoordinate();
  std::ostringstream aus;
  aus << mAnimateure;
  EXPECT_NE(aus.str().find(animateur.getAnimateurID().getText() + " " + feld.str() + " 0 \"Auf Dem Weg Zu Job\"10 0 "),
            std::string::npos)
    << aus.str();
  EXPECT_EQ(aus.str().rfind("Animateure { 1\n", 0), 0u);

  const std::string id = animateur.getAnimateurID().getText();
  std::istringstream ein(aus.str());
  ein >> mAnimateure;
  ASSERT_TRUE(ein);
  ASSERT_EQ(mAnimateure.getProduktListe().size(), 1u);
  CAnimateur & gelesen = *mAnimateure.getProduktListe().front();
  EXPECT_EQ(gelesen.getAnimateurID().getText(), id);
  EXPECT_TRUE(gelesen.istAufDemWegZumJob());
  EXPECT_EQ(gelesen.getJob(), AbenteuerSenken);
  EXPECT_EQ(gelesen.getJobKoordinate(), mDort.getFeldKoordinate());
  EXPECT_EQ(gelesen.getArbeitgeber(), &mSpieler);
  EXPECT_EQ(mSpieler.getAngestelltenPool()->getAnzahlAnimateure(), 1);
  std::ostringstream wieder;
  wieder << mAnimateure;
  EXPECT_EQ(wieder.str(), aus.str());

  // An unknown state name is logged and the entertainer waits.
  std::string text = aus.str();
  text.replace(text.find("Auf Dem Weg Zu Job"), 18, "Tanzen");
  std::istringstream falsch(text);
  falsch >> mAnimateure;
  ASSERT_EQ(mAnimateure.getProduktListe().size(), 1u);
  EXPECT_TRUE(mAnimateure.getProduktListe().front()->istAmWarten());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "unbekannter Zustand"));
}
