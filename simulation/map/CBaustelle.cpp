/*
 * Keeps building sites in one shared list and counts their build steps down, showing the progress
 * on the placeholder. The constructors enter a site in the list and the destructor takes it out,
 * so deleting a site is enough to end it. Lookups, handover between players, saving and loading
 * all work on that list. When the work is done, wechselGebaeudeAus trades the placeholder for the
 * real building but leaves the site to its caller to delete.
 */
#include "simulation/map/CBaustelle.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

CBaustelle::CBaustelle(IGebaeude & gebaeude, const CBauFlaecheSpieler & flaeche, const CGebaeudeTyp & typ)
  : mVerbleibendeSchritte(typ.getBauzeit()), mpFlaeche(std::make_unique<CBauFlaecheSpieler>(flaeche)),
    mpGebaeude(&gebaeude), mpGebaeudeTyp(&typ)
{
  baustellenListe().push_back(this);
}

// Listed before reading, so a site whose text breaks off stays in the list until the caller
// deletes it.
CBaustelle::CBaustelle(std::istream & ein)
{
  baustellenListe().push_back(this);
  lese(ein);
}

CBaustelle::~CBaustelle() { baustellenListe().remove(this); }

// Reads in the order the output operator writes. Each early return leaves the later members at
// their defaults, so building and type stay null after a text that breaks off before them.
void CBaustelle::lese(std::istream & ein)
{
  const CBaustelleID gelesen(ein);
  if (!ein)
    return;
  mID = gelesen;
  auto flaeche = std::make_unique<CBauFlaecheSpieler>(ein);
  if (!ein)
    return;
  mpFlaeche = std::move(flaeche);
  // Never more than a building type may take to build.
  if (!leseZahlImBereich(ein, mVerbleibendeSchritte, 0, CGebaeudeTyp::mcGroessteBauzeit,
                         "Baustelle " + mID.getText() + ": die verbleibenden Schritte"))
    return;
  lade(ein, mLiegtBrach);
  const IGebaeude * gebaeude = nullptr;
  if (!leseGebaeudeVerweis(ein, gebaeude, EVerweisOhneZiel::LeerLassen))
    return;
  // The reader hands out the composite; the site refers to it as the factory's own.
  mpGebaeude = const_cast<IGebaeude *>(gebaeude);
  ein >> mpGebaeudeTyp;
}

void CBaustelle::bauSchritt()
{
  if (mVerbleibendeSchritte > 0)
    --mVerbleibendeSchritte;
  if (mpGebaeude != nullptr)
    mpGebaeude->setAuslastung(getFortschritt());
}

int CBaustelle::getFortschritt() const
{
  // A missing type counts as a build time of 0, which is answered before the division.
  const int bauzeit = mpGebaeudeTyp != nullptr ? mpGebaeudeTyp->getBauzeit() : 0;
  if (bauzeit == 0)
    return 100;
  // The remaining share is rounded down, so the progress rounds up: with a build time of 8 and 3
  // steps left, 300 / 8 is 37 and the result 63. It can show 100 while a step remains, as with 1
  // of 200, so completion is a question for nochNichtFertig.
  return 100 - mVerbleibendeSchritte * 100 / bauzeit;
}

void CBaustelle::beginneArbeit(const void *) { mLiegtBrach = false; }

void CBaustelle::beendeArbeit(const void *) { mLiegtBrach = true; }

ISpieler * CBaustelle::getBesitzer() const { return mpGebaeude != nullptr ? mpGebaeude->getBesitzer() : nullptr; }

// The order is fixed: clear the fields, report the changes, recycle the placeholder, place the new
// building, put the mobiles back. Afterwards the site has no building, so a second call only logs
// an error.
void CBaustelle::wechselGebaeudeAus(ISpieler & spieler)
{
  if (!istVollstaendig())
  {
    CLog::fehler("Baustelle " + mID.getText() + " ohne Gebaeude oder Typ kann nicht fertig werden");
    return;
  }
  // Taken by value now, because the placeholder has been given back by the time the new building
  // needs its place.
  const CKoordinate koordinate = mpGebaeude->getKoordinate();
  // The mobiles on the area leave the path graphs while the fields change and come back after.
  CBauFlaeche flaeche(*mpFlaeche);
  flaeche.nimmMobileHoch();
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
  if (CMap * map = flaeche.getMap(); map != nullptr && !flaeche.getMapVeraenderungen().empty())
    map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
  // Let go of first: the factory ends any site that still holds a building it recycles, and this
  // one is its builder's to delete.
  IGebaeude & platzhalter = *mpGebaeude;
  mpGebaeude = nullptr;
  AGebaeudeFabrikKlient::getGebaeudeFabrik().recycleGebaeudeKompositum(platzhalter);
  spieler.platziereGebaude(*mpGebaeudeTyp, koordinate);
  flaeche.setzeMobileAb();
  // In a network game no one can save: the log is where a player's report shows what stood when.
  CLog::info("Gebaeude fertig: " + mpGebaeudeTyp->getName() + " | " + spieler.getNamen() + " | " +
             std::to_string(koordinate.getSpalte()) + "," + std::to_string(koordinate.getZeile()));
}

CBaustelle::TBaustellenListe & CBaustelle::baustellenListe()
{
  // Created on first use, so a site made during static initialisation finds it ready.
  static TBaustellenListe liste;
  return liste;
}

CBaustelle * CBaustelle::getBaustelle(const CKoordinate & koordinate)
{
  for (CBaustelle * baustelle : baustellenListe())
    if (baustelle->mpFlaeche != nullptr && baustelle->mpFlaeche->istKoordinateTeilDerBauflaeche(koordinate))
      return baustelle;
  return nullptr;
}

CBaustelle * CBaustelle::getBaustelle(const CID & id)
{
  for (CBaustelle * baustelle : baustellenListe())
    if (baustelle->mID.getText() == id.getText())
      return baustelle;
  return nullptr;
}

// Compares addresses without following the pointer, so it may be asked about a site that has
// already been deleted.
bool CBaustelle::existiertBaustelle(const CBaustelle * baustelle)
{
  if (baustelle == nullptr)
    return false;
  for (const CBaustelle * gelistet : baustellenListe())
    if (gelistet == baustelle)
      return true;
  return false;
}

void CBaustelle::loescheBaustelleAnStelle(const CKoordinate & koordinate) { delete getBaustelle(koordinate); }

void CBaustelle::loescheBaustelleDesGebaeudes(const IGebaeude & gebaeude)
{
  // Collected first: each delete takes a site out of the list and would invalidate the iterator of
  // a loop over it.
  std::vector<CBaustelle *> beendet;
  for (CBaustelle * baustelle : baustellenListe())
    if (baustelle->mpGebaeude == &gebaeude)
      beendet.push_back(baustelle);
  for (CBaustelle * baustelle : beendet)
  {
    CLog::info("Baustelle " + baustelle->mID.getText() + " endet mit ihrem Gebaeude");
    delete baustelle;
  }
}

bool CBaustelle::nenntSpieler(const ISpieler & spieler) const
{
  return mpFlaeche != nullptr && mpFlaeche->nenntSpieler(spieler);
}

void CBaustelle::uebergebeBaustellen(const ISpieler & gehender, ISpieler & erbe)
{
  // nenntSpieler is true only for sites with an area, which covers the access to it here.
  for (CBaustelle * baustelle : baustellenListe())
    if (baustelle->nenntSpieler(gehender))
      baustelle->mpFlaeche->uebergebe(gehender, erbe);
}

void CBaustelle::loescheBaustellenDesSpielers(const ISpieler & spieler)
{
  std::vector<CBaustelle *> beendet;
  for (CBaustelle * baustelle : baustellenListe())
    if (baustelle->nenntSpieler(spieler))
      beendet.push_back(baustelle);
  for (CBaustelle * baustelle : beendet)
  {
    CLog::info("Baustelle " + baustelle->mID.getText() + " endet mit ihrem Spieler, den niemand beerbt");
    delete baustelle;
  }
}

void CBaustelle::loescheAlleBaustellen()
{
  // The destructor removes the front entry, and that is what ends this loop.
  while (!baustellenListe().empty())
    delete baustellenListe().front();
}

void CBaustelle::speicherAlleBaustellen(std::ostream & aus)
{
  aus << "Baustellen {" << '\n';
  for (const CBaustelle * baustelle : baustellenListe())
    aus << *baustelle << ' ';
  aus << "}" << '\n';
}

bool CBaustelle::ladeAlleBaustellen(std::istream & ein)
{
  std::string kopf;
  char zeichen = 0;
  if (!(ein >> kopf >> zeichen))
  {
    CLog::fehler("Baustellen: der Block fehlt, die Eingabe ist zu Ende");
    return false;
  }
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return true;
    // The character belongs to the next site's identifier and goes back so that the site can read
    // it whole.
    ein.putback(zeichen);
    // Noted before reading, because the definition is registered with its start but its identifier
    // is known only afterwards.
    const std::int64_t anfang = CSpielstandVerweise::stelle(ein);
    auto * baustelle = new CBaustelle(ein);
    if (ein)
      CSpielstandVerweise::merkeDefinition(ein, CSpielstandVerweise::EDefinition::Baustelle,
                                           baustelle->getObjektID().getText(), anfang);
    if (!ein)
    {
      CLog::fehler("Baustellen: eine Baustelle ist unlesbar, der Block endet hier");
      delete baustelle;
      return false;
    }
    // A readable but incomplete site leaves the stream intact, so it alone is dropped and reading
    // goes on with the next.
    if (!baustelle->istVollstaendig())
    {
      CLog::fehler("Baustelle " + baustelle->mID.getText() + " ohne Gebaeude oder Typ wird verworfen");
      delete baustelle;
    }
  }
  CLog::fehler("Baustellen: die Eingabe endet vor der schliessenden Klammer");
  return false;
}

std::ostream & operator<<(std::ostream & aus, const CBaustelle & baustelle)
{
  // lese expects exactly this order, so both have to change together.
  aus << baustelle.mID.getText() << ' ';
  if (baustelle.mpFlaeche != nullptr)
    aus << *baustelle.mpFlaeche;
  aus << ' ' << baustelle.mVerbleibendeSchritte << ' ';
  speicher(aus, baustelle.mLiegtBrach);
  aus << static_cast<const IGebaeude *>(baustelle.mpGebaeude) << ' ' << baustelle.mpGebaeudeTyp << ' ';
  return aus;
}

std::ostream & operator<<(std::ostream & aus, const CBaustelle * baustelle)
{
  // Checked against the list first, so a pointer to a deleted site is written as none instead of
  // being followed.
  if (CBaustelle::existiertBaustelle(baustelle))
    return aus << baustelle->getObjektID();
  return aus << "#0 ";
}

std::istream & operator>>(std::istream & ein, CBaustelle *& baustelle)
{
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::Baustelle, baustelle);
}
