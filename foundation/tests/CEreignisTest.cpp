/*
 * Checks whom an event calls, and in what order, when subscribers register, unregister or destroy
 * things while it is firing. Each CHorcher writes its calls into one shared protocol and can then
 * run an action, which is how a test interferes in the middle of a firing. The typed fixture runs
 * the same rules for events with zero, one and two arguments, and the tests compare the protocol
 * with the expected names. Immediate changes act on the list at once, while deferred ones are
 * applied after the calls of a firing. The last tests cover nesting, argument passing and
 * ownership.
 */
#include "foundation/CEreignis0.h"
#include "foundation/CEreignis1.h"
#include "foundation/CEreignis1BoolMitDelete.h"
#include "foundation/CEreignis2.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A subscriber that writes what it received into a shared protocol and may then act on the event.
class CHorcher
{
public:
  // The protocol is held by reference and must outlive the subscriber; the name is its own copy.
  CHorcher(std::string name, std::vector<std::string> & protokoll) : mName(std::move(name)), mProtokoll(protokoll) {}

  void wenn0() { melde(mName); }
  void wenn1(int x) { melde(mName + ":" + std::to_string(x)); }
  void wenn2(int x, const std::string & s) { melde(mName + ":" + std::to_string(x) + "," + s); }

  // Empty means that the call is only recorded. A test sets it to change or destroy the event from
  // inside the call.
  std::function<void()> beimAufruf;

private:
  // The entry is written before the action runs, so the call is on record even if the action
  // destroys the event or the connection.
  void melde(const std::string & eintrag)
  {
    mProtokoll.push_back(eintrag);
    if (beimAufruf)
      beimAufruf();
  }

  std::string mName;
  std::vector<std::string> & mProtokoll;
};

// The three event kinds behind one face, so that every rule is checked for each of them.
struct SArt0
{
  using TEreignis = CEreignis0;
  using TVerbindung = CEreignisVerbindung0;
  // The connection gets the subscriber's address, so h must stay in place for as long as the
  // connection may be called.
  static std::unique_ptr<TVerbindung> behandler(CHorcher & h)
  {
    return std::make_unique<CEreignisBehandler0<CHorcher>>(&h, &CHorcher::wenn0);
  }
  static void feuere(TEreignis & e) { e.feuern(); }
  static std::string erwartet(const std::string & name) { return name; }
};

struct SArt1
{
  using TEreignis = CEreignis1<int>;
  using TVerbindung = CEreignisVerbindung1<int>;
  static std::unique_ptr<TVerbindung> behandler(CHorcher & h)
  {
    return std::make_unique<CEreignisBehandler1<CHorcher, int>>(&h, &CHorcher::wenn1);
  }
  static void feuere(TEreignis & e) { e.feuern(7); }
  // The 7 must match the value that feuere passes: subscriber A is expected as "A:7".
  static std::string erwartet(const std::string & name) { return name + ":7"; }
};

struct SArt2
{
  using TEreignis = CEreignis2<int, const std::string &>;
  using TVerbindung = CEreignisVerbindung2<int, const std::string &>;
  static std::unique_ptr<TVerbindung> behandler(CHorcher & h)
  {
    return std::make_unique<CEreignisBehandler2<CHorcher, int, const std::string &>>(&h, &CHorcher::wenn2);
  }
  // The literal becomes a temporary string that lives until feuern returns, long enough for
  // handlers that take it by reference.
  static void feuere(TEreignis & e) { e.feuern(7, "x"); }
  static std::string erwartet(const std::string & name) { return name + ":7,x"; }
};

template <class TArt>
class CEreignisTest : public ::testing::Test
{
protected:
  using TVerbindung = typename TArt::TVerbindung;

  // Members are initialised in the order of their declaration, not of this list. protokoll must
  // stay declared before a to d, which keep a reference to it, and these before va to vd, which
  // take their addresses.
  CEreignisTest()
    : ereignis(std::make_unique<typename TArt::TEreignis>()), a("A", protokoll), b("B", protokoll),
      c("C", protokoll), d("D", protokoll), va(TArt::behandler(a)), vb(TArt::behandler(b)),
      vc(TArt::behandler(c)), vd(TArt::behandler(d))
  {
  }

  // Registers three of the four connections; vd stays free for tests that add one later.
  void meldeAbcAn()
  {
    ereignis->anmelden(va.get());
    ereignis->anmelden(vb.get());
    ereignis->anmelden(vc.get());
  }

  // Fires once and returns who was called, in order.
  std::vector<std::string> feuere()
  {
    // Starting from an empty protocol makes the result show this firing alone. It belongs to the
    // fixture, so it can still be returned when a handler has destroyed the event.
    protokoll.clear();
    TArt::feuere(*ereignis);
    return protokoll;
  }

  // Turns plain names into the entries of the current event kind: "A" becomes "A", "A:7" or
  // "A:7,x".
  static std::vector<std::string> namen(std::initializer_list<const char *> liste)
  {
    std::vector<std::string> ergebnis;
    for (const char * name : liste)
      ergebnis.push_back(TArt::erwartet(name));
    return ergebnis;
  }

  std::vector<std::string> protokoll;
  std::unique_ptr<typename TArt::TEreignis> ereignis;
  CHorcher a, b, c, d;
  std::unique_ptr<TVerbindung> va, vb, vc, vd;
};

using TArten = ::testing::Types<SArt0, SArt1, SArt2>;
// Each TYPED_TEST below runs once per kind. The fixture is a dependent base class there, which is
// why its members are reached through this->.
TYPED_TEST_SUITE(CEreignisTest, TArten);

TYPED_TEST(CEreignisTest, RuftInAnmeldeReihenfolgeMitDenArgumenten)
{
  this->meldeAbcAn();
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C"}));
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C"}));
  EXPECT_EQ(this->ereignis->getAnzahl(), 3);
}

TYPED_TEST(CEreignisTest, BehandlerMeldetSichSelbstAbUndWirdGeloescht)
{
  this->meldeAbcAn();
  this->a.beimAufruf = [this] {
    // Unregistering comes first, while va still points to a live connection. A is then no longer
    // in the list, so the second firing does not run this action again with an empty va.
    this->ereignis->abmelden(this->va.get());
    this->va.reset(); // the owner deletes the connection that is being called
  };
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C"}));
  EXPECT_EQ(this->ereignis->getAnzahl(), 2);
  EXPECT_EQ(this->feuere(), this->namen({"B", "C"}));
}

TYPED_TEST(CEreignisTest, SofortigesAbmeldenDesNaechstenBeendetDasFeuern)
{
  this->meldeAbcAn();
  this->a.beimAufruf = [this] {
    // A is called again in the second firing, when vb is already empty.
    if (!this->vb)
      return;
    this->ereignis->abmelden(this->vb.get());
    this->vb.reset(); // the next connection is gone: the firing must not touch it
  };
  // C is still registered but is not reached, because the firing stops once its next connection
  // has been removed. The following firing calls C again.
  EXPECT_EQ(this->feuere(), this->namen({"A"}));
  EXPECT_EQ(this->ereignis->getAnzahl(), 2);
  EXPECT_EQ(this->feuere(), this->namen({"A", "C"}));
}

TYPED_TEST(CEreignisTest, VerspaetetesAbmeldenImBehandlerGiltNachDemFeuern)
{
  this->meldeAbcAn();
  // B is only marked for removal here, so the running firing still calls it. The second firing
  // queues the same removal again, which changes nothing because B is gone.
  this->a.beimAufruf = [this] { this->ereignis->abmeldenVerspaetet(this->vb.get()); };
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C"}));
  EXPECT_EQ(this->ereignis->getAnzahl(), 2);
  EXPECT_EQ(this->feuere(), this->namen({"A", "C"}));
}

TYPED_TEST(CEreignisTest, VerspaeteteAenderungenOhneFeuernWartenAufDasNaechsteFeuern)
{
  this->meldeAbcAn();
  // Queued twice on purpose: D must still end up in the list once.
  this->ereignis->anmeldenVerspaetet(this->vd.get());
  this->ereignis->anmeldenVerspaetet(this->vd.get());
  this->ereignis->abmeldenVerspaetet(this->va.get());
  EXPECT_EQ(this->ereignis->getAnzahl(), 3);
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C"}));
  // Still three, but other ones: A has left and D has joined after the calls of that firing.
  EXPECT_EQ(this->ereignis->getAnzahl(), 3);
  EXPECT_EQ(this->feuere(), this->namen({"B", "C", "D"}));
}

TYPED_TEST(CEreignisTest, AbmeldungenGeltenVorAnmeldungen)
{
  this->meldeAbcAn();
  // Queued in both orders: either way the removal comes first and A ends up last.
  this->a.beimAufruf = [this] {
    this->a.beimAufruf = nullptr;
    this->ereignis->anmeldenVerspaetet(this->va.get());
    this->ereignis->abmeldenVerspaetet(this->va.get());
    this->ereignis->abmeldenVerspaetet(this->vb.get());
    this->ereignis->anmeldenVerspaetet(this->vb.get());
  };
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C"}));
  EXPECT_EQ(this->ereignis->getAnzahl(), 3);
  // Both removals leave C alone in the list, then A and B are appended in the order in which they
  // were queued.
  EXPECT_EQ(this->feuere(), this->namen({"C", "A", "B"}));
}

TYPED_TEST(CEreignisTest, SofortigeAnmeldungImBehandlerKommtAnsEnde)
{
  this->meldeAbcAn();
  // A is followed by B and C, so the firing still reaches D at the end of the list.
  this->a.beimAufruf = [this] { this->ereignis->anmelden(this->vd.get()); };
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C", "D"}));

  // From the last connection the firing has already taken "no successor": D waits a firing.
  this->ereignis->abmelden(this->vd.get());
  this->a.beimAufruf = nullptr;
  this->c.beimAufruf = [this] { this->ereignis->anmelden(this->vd.get()); };
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C"}));
  // Clearing the action keeps the next firing from registering D a second time.
  this->c.beimAufruf = nullptr;
  EXPECT_EQ(this->feuere(), this->namen({"A", "B", "C", "D"}));
}

TYPED_TEST(CEreignisTest, ZweiteAnmeldungWirdVerworfenUndDasFeuernEndet)
{
  CLogMitschnitt log;
  this->ereignis->anmelden(this->va.get());
  this->ereignis->anmelden(this->vb.get());
  // A is already in the list. The refusal leaves the order alone and logs one warning.
  this->ereignis->anmelden(this->va.get());
  EXPECT_EQ(this->ereignis->getAnzahl(), 2);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Warnung), 1u);
  EXPECT_EQ(this->feuere(), this->namen({"A", "B"}));

  // Queued while registered: the deferred registration meets the same refusal.
  this->ereignis->anmeldenVerspaetet(this->vb.get());
  // The queue is applied only after these calls, so it takes the next firing to show that B was
  // not doubled.
  EXPECT_EQ(this->feuere(), this->namen({"A", "B"}));
  EXPECT_EQ(this->feuere(), this->namen({"A", "B"}));
  EXPECT_EQ(this->ereignis->getAnzahl(), 2);
}

TYPED_TEST(CEreignisTest, AbmeldenEinerFremdenVerbindungAendertNichts)
{
  this->ereignis->anmelden(this->va.get());
  // B was never registered, and below A is removed twice. Neither may disturb the list or push the
  // count below zero.
  this->ereignis->abmelden(this->vb.get());
  EXPECT_EQ(this->ereignis->getAnzahl(), 1);
  this->ereignis->abmelden(this->va.get());
  this->ereignis->abmelden(this->va.get());
  EXPECT_EQ(this->ereignis->getAnzahl(), 0);

  // An empty event still applies its queues when fired.
  this->ereignis->anmeldenVerspaetet(this->vc.get());
  EXPECT_TRUE(this->feuere().empty());
  EXPECT_EQ(this->feuere(), this->namen({"C"}));
}

TYPED_TEST(CEreignisTest, BehandlerZerstoertDasFeuerndeEreignis)
{
  this->meldeAbcAn();
  // The event dies inside its own feuern. The loop must notice this before it looks for C, since
  // the list no longer exists.
  this->b.beimAufruf = [this] { this->ereignis.reset(); };
  EXPECT_EQ(this->feuere(), this->namen({"A", "B"}));
  EXPECT_EQ(this->ereignis, nullptr);
}

TEST(CEreignisVerschachteltTest, InneresFeuernLaeuftDurchUndBeendetDasAeussere)
{
  std::vector<std::string> protokoll;
  CHorcher a("A", protokoll), b("B", protokoll), c("C", protokoll);
  CEreignisBehandler0<CHorcher> va(&a, &CHorcher::wenn0), vb(&b, &CHorcher::wenn0), vc(&c, &CHorcher::wenn0);
  CEreignis0 ereignis;
  ereignis.anmelden(&va);
  ereignis.anmelden(&vb);
  ereignis.anmelden(&vc);
  // Limits the nesting to one level. Without it A would start a new firing on every call and never
  // return.
  bool innen = false;
  a.beimAufruf = [&] {
    if (innen)
      return;
    innen = true;
    ereignis.feuern();
  };
  ereignis.feuern();
  // The outer firing calls A, and the inner one then calls A, B and C. The outer one does not go
  // on to B and C, or they would appear twice.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"A", "A", "B", "C"}));

  // Destroyed inside the inner firing: both loops stop without touching it.
  auto zerstoerbar = std::make_unique<CEreignis0>();
  zerstoerbar->anmelden(&va);
  zerstoerbar->anmelden(&vb);
  zerstoerbar->anmelden(&vc);
  // Has to be cleared, as it is still true from the first part and A would not start the inner
  // firing.
  innen = false;
  a.beimAufruf = [&] {
    if (innen)
      return;
    innen = true;
    zerstoerbar->feuern();
  };
  b.beimAufruf = [&] { zerstoerbar.reset(); };
  protokoll.clear();
  // Only good for starting the firing: B destroys the event, so roh must not be used once feuern
  // has returned.
  CEreignis0 * roh = zerstoerbar.get();
  roh->feuern();
  // The inner firing ends at B, where the event is destroyed, and the outer one ends with it, so C
  // is never called.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"A", "A", "B"}));
}

TEST(CEreignisArgumentTest, ReferenzenUndZeigerWerdenDurchgereicht)
{
  struct SEmpfaenger
  {
    // Keeps the address and not the text, so that the test can tell the passed object from an
    // equal copy.
    const std::string * gesehen = nullptr;
    void wennText(const std::string & text) { gesehen = &text; }
    void wennZaehler(int & zaehler, std::string * text)
    {
      ++zaehler;
      *text += "!";
    }
  } empfaenger;

  CEreignis1<const std::string &> textEreignis;
  CEreignisBehandler1<SEmpfaenger, const std::string &> textBehandler(&empfaenger, &SEmpfaenger::wennText);
  textEreignis.anmelden(&textBehandler);
  const std::string text = "M\xE4rz";
  textEreignis.feuern(text);
  // Compares addresses: a copy made anywhere between feuern and the handler would fail here even
  // with the same text.
  EXPECT_EQ(empfaenger.gesehen, &text);

  // The reference and the pointer must both lead back to the caller's variables, so the handler's
  // changes show up in zaehler and ausruf.
  CEreignis2<int &, std::string *> zaehlEreignis;
  CEreignisBehandler2<SEmpfaenger, int &, std::string *> zaehlBehandler(&empfaenger, &SEmpfaenger::wennZaehler);
  zaehlEreignis.anmelden(&zaehlBehandler);
  int zaehler = 0;
  std::string ausruf = "Hallo";
  zaehlEreignis.feuern(zaehler, &ausruf);
  EXPECT_EQ(zaehler, 1);
  EXPECT_EQ(ausruf, "Hallo!");
}

TEST(CEreignis0Test, IstAngemeldetSiehtNurDieListe)
{
  std::vector<std::string> protokoll;
  CHorcher a("A", protokoll);
  CEreignisBehandler0<CHorcher> va(&a, &CHorcher::wenn0);
  CEreignis0 ereignis;
  // A queued connection does not count as registered until a firing has applied the queue. In the
  // same way, a queued removal leaves it registered until the next firing is over.
  ereignis.anmeldenVerspaetet(&va);
  EXPECT_FALSE(ereignis.istAngemeldet(&va));
  ereignis.feuern();
  EXPECT_TRUE(ereignis.istAngemeldet(&va));
  ereignis.abmeldenVerspaetet(&va);
  EXPECT_TRUE(ereignis.istAngemeldet(&va));
  ereignis.feuern();
  EXPECT_FALSE(ereignis.istAngemeldet(&va));
}

// Counts its own destruction and unregisters itself, as owners' handlers often do.
class CZaehlendeVerbindung : public CEreignisVerbindung1<bool>
{
public:
  CZaehlendeVerbindung(int & geloescht, CEreignis1<bool> & ereignis) : mGeloescht(geloescht), mEreignis(ereignis) {}
  ~CZaehlendeVerbindung() override
  {
    // Calls back into the event, which therefore has to be alive or just running its own
    // destructor when the connection is deleted.
    mEreignis.abmelden(this);
    ++mGeloescht;
  }
  void aufrufen(bool) override {}

private:
  int & mGeloescht;
  CEreignis1<bool> & mEreignis;
};

TEST(CEreignis1BoolMitDeleteTest, LoeschtSeineBehandlerAberNichtDieWartenden)
{
  int geloescht = 0;
  auto ereignis = std::make_unique<CEreignis1BoolMitDelete>();
  // Ownership passes to the event with the registration, so the test never deletes these two
  // itself.
  ereignis->anmelden(new CZaehlendeVerbindung(geloescht, *ereignis));
  ereignis->anmelden(new CZaehlendeVerbindung(geloescht, *ereignis));
  ereignis->feuern(true);
  // The waiting connection outlives ereignis and unregisters in its destructor, so it is tied to
  // this second event. Being declared first, anderes is destroyed after it.
  CEreignis1<bool> anderes;
  auto wartend = std::make_unique<CZaehlendeVerbindung>(geloescht, anderes);
  ereignis->anmeldenVerspaetet(wartend.get());

  ereignis.reset();
  // Only the two registered connections were deleted. The queued one still belongs to wartend and
  // brings the count to 3 when that is reset.
  EXPECT_EQ(geloescht, 2);
  wartend.reset();
  EXPECT_EQ(geloescht, 3);
}
} // namespace
