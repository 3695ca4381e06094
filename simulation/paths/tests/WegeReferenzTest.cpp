#include "simulation/paths/CKnotenReferenz.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace wegetest;

// References and the anchors they share: every case ends with as many registered references and
// anchors as it began with, whatever other tests of the program left behind.
class WegeReferenzTest : public ::testing::Test
{
protected:
  WegeReferenzTest() { setzeZaehlerZurueck(); }
  ~WegeReferenzTest() override
  {
    EXPECT_EQ(CKnotenReferenz::getAnzahlRegistriert(), mRegistriertAmAnfang);
    EXPECT_EQ(CKnotenReferenz::getAnzahlAnker(), mAnkerAmAnfang);
  }

  // A node of that identity, as a save game makes it.
  static std::unique_ptr<CWegeKnoten> knoten(const std::string & id)
  {
    std::istringstream text("k" + id + " (1,2) #0 N {}\nN ");
    return std::make_unique<CWegeKnoten>(text);
  }
  static CKnotenReferenz gelesen(const std::string & wort)
  {
    std::istringstream ein(wort + ' ');
    return CKnotenReferenz(ein);
  }
  std::size_t registriert() const { return CKnotenReferenz::getAnzahlRegistriert() - mRegistriertAmAnfang; }
  std::size_t anker() const { return CKnotenReferenz::getAnzahlAnker() - mAnkerAmAnfang; }

  const std::size_t mRegistriertAmAnfang = CKnotenReferenz::getAnzahlRegistriert();
  const std::size_t mAnkerAmAnfang = CKnotenReferenz::getAnzahlAnker();
};

// Read before its node exists, a reference binds when the node is made; it and its copies keep the
// name while the node is gone and bind to the node made again under that identity.
TEST_F(WegeReferenzTest, NameUeberlebtDenKnoten)
{
  CKnotenReferenz frueh = gelesen("#901");
  EXPECT_EQ(frueh.get(), nullptr);
  EXPECT_EQ(registriert(), 1u);
  EXPECT_EQ(anker(), 1u);

  auto erster = knoten("#901");
  EXPECT_EQ(frueh.get(), erster.get());
  EXPECT_EQ(anker(), 1u);
  CKnotenReferenz kopie(frueh);
  CKnotenReferenz zugewiesen;
  zugewiesen = frueh;
  CKnotenReferenz direkt;
  direkt = erster.get();
  EXPECT_EQ(registriert(), 4u);

  erster.reset();
  for (const CKnotenReferenz * referenz : {&frueh, &kopie, &zugewiesen, &direkt})
  {
    EXPECT_EQ(referenz->get(), nullptr);
    EXPECT_EQ(referenz->getID(), "#901");
    EXPECT_FALSE(referenz->istLeer());
  }
  std::ostringstream aus;
  aus << frueh << direkt;
  EXPECT_EQ(aus.str(), "#901 #901 ");
  EXPECT_EQ(anker(), 1u);

  auto zweiter = knoten("#901");
  for (const CKnotenReferenz * referenz : {&frueh, &kopie, &zugewiesen, &direkt})
    EXPECT_EQ(referenz->get(), zweiter.get());
  // A copy of an unbound reference names the identity too and binds with the rest.
  zweiter.reset();
  CKnotenReferenz spaet(frueh);
  auto dritter = knoten("#901");
  EXPECT_EQ(spaet.get(), dritter.get());
  EXPECT_EQ(registriert(), 5u);
}

// Self-assignment in all its forms keeps the binding and the count; re-pointing leaves the old
// identity; an identity's anchor goes with the last of its node and references, in either order.
TEST_F(WegeReferenzTest, ZuweisungenUndFreigabe)
{
  auto a = knoten("#911");
  auto b = knoten("#912");
  EXPECT_EQ(anker(), 2u);
  CKnotenReferenz r;
  r = a.get();
  const CKnotenReferenz & selbst = r;
  r = selbst;
  r = r.get();
  r.setzeFluechtig(selbst);
  EXPECT_EQ(r.get(), a.get());
  EXPECT_EQ(r.getID(), "#911");
  EXPECT_EQ(registriert(), 1u);

  r = b.get();
  EXPECT_EQ(r.get(), b.get());
  a.reset();
  EXPECT_EQ(r.get(), b.get()) << "a node that goes unbinds only its own references";
  EXPECT_EQ(anker(), 1u);

  // The reference outlives its node: the anchor stays until the reference leaves it.
  b.reset();
  EXPECT_EQ(anker(), 1u);
  r = static_cast<CWegeKnoten *>(nullptr);
  EXPECT_TRUE(r.istLeer());
  EXPECT_EQ(anker(), 0u);

  // The node outlives its reference: the anchor stays until the node goes.
  auto c = knoten("#913");
  {
    CKnotenReferenz kurz;
    kurz = c.get();
    EXPECT_EQ(registriert(), 1u);
  }
  EXPECT_EQ(anker(), 1u);
  c.reset();
  EXPECT_EQ(anker(), 0u);
  EXPECT_EQ(gelesen("#0").istLeer(), true);
  EXPECT_EQ(registriert(), 0u);
}

// Transient references (the route search's states) stay out of the count until anchored; then
// they behave as any other: a node that goes leaves them unbound with their name.
TEST_F(WegeReferenzTest, FluechtigeReferenzen)
{
  auto a = knoten("#921");
  CKnotenReferenz fluechtig;
  fluechtig.setzeFluechtig(a.get());
  CKnotenReferenz weitergereicht;
  weitergereicht.setzeFluechtig(fluechtig);
  EXPECT_EQ(weitergereicht.get(), a.get());
  EXPECT_EQ(weitergereicht.getID(), "#921");
  EXPECT_EQ(registriert(), 0u);

  CKnotenReferenz kopie(weitergereicht);
  weitergereicht.verankere();
  weitergereicht.verankere();
  EXPECT_EQ(registriert(), 2u);

  // A transient copy of a registered reference takes its name along, not its place in the list.
  a.reset();
  CKnotenReferenz nurName;
  nurName.setzeFluechtig(kopie);
  EXPECT_EQ(registriert(), 2u);
  kopie = static_cast<CWegeKnoten *>(nullptr);
  weitergereicht = static_cast<CWegeKnoten *>(nullptr);
  EXPECT_EQ(anker(), 0u);
  EXPECT_EQ(nurName.getID(), "#921");
  nurName.verankere();
  auto wieder = knoten("#921");
  EXPECT_EQ(nurName.get(), wieder.get());
  EXPECT_EQ(registriert(), 1u);
}

// The dump lists the registry by identity text, references of one identity in the order they came.
TEST_F(WegeReferenzTest, DumpInTextReihenfolge)
{
  CKnotenReferenz b1 = gelesen("#932");
  CKnotenReferenz a1 = gelesen("#931");
  CKnotenReferenz b2 = gelesen("#932");
  std::ostringstream dump;
  CKnotenReferenz::dump(dump);
  std::istringstream zeilen(dump.str());
  std::string folge, schluessel, name, zeiger;
  while (zeilen >> schluessel >> name >> zeiger)
    if (schluessel.rfind("#93", 0) == 0)
      folge += schluessel + '=' + name + ' ';
  EXPECT_EQ(folge, "#931=#931 #932=#932 #932=#932 ");
  auto registerListe = CKnotenReferenz::getRegister();
  std::vector<const CKnotenReferenz *> unsere;
  for (const auto & [text, referenz] : registerListe)
    if (text.rfind("#93", 0) == 0)
      unsere.push_back(static_cast<const CKnotenReferenz *>(referenz));
  EXPECT_EQ(unsere, (std::vector<const CKnotenReferenz *>{&a1, &b1, &b2}));
}

// What a save's check asks once the graphs are read: the first name, by its place in the text, that
// a reference holds while no node bound it. A name read as one that may have gone (a building
// access's) is passed over; a node made under a name takes it off the list.
TEST_F(WegeReferenzTest, UngebundeneNamenNachDemLesen)
{
  std::string name;
  std::streamoff stelle = -1;
  ASSERT_FALSE(CKnotenReferenz::findeUngebundenen(name, stelle)) << "left by another test: " << name;

  std::istringstream ein("#9901 #9902 #9903 #9902 ");
  CKnotenReferenz verwaist;
  verwaist.leseVerwaisbar(ein);
  CKnotenReferenz zweiter(ein);
  CKnotenReferenz dritter(ein);
  CKnotenReferenz nochmalZweiter(ein);
  ASSERT_TRUE(CKnotenReferenz::findeUngebundenen(name, stelle));
  EXPECT_EQ(name, "#9902");
  EXPECT_EQ(stelle, 11);

  auto knoten2 = knoten("#9902");
  ASSERT_TRUE(CKnotenReferenz::findeUngebundenen(name, stelle));
  EXPECT_EQ(name, "#9903");
  auto knoten3 = knoten("#9903");
  EXPECT_FALSE(CKnotenReferenz::findeUngebundenen(name, stelle)) << name;

  // A copy of the access's reference keeps the mark; a node that goes leaves its name unbound again.
  CKnotenReferenz kopie(verwaist);
  knoten3.reset();
  ASSERT_TRUE(CKnotenReferenz::findeUngebundenen(name, stelle));
  EXPECT_EQ(name, "#9903");
  EXPECT_EQ(stelle, -1) << "no place: the name was not read while unbound";
}
