/*
 * Keeps the table of locks in step with the map and with the save game. Both the full walk of
 * bauAuf and the map's change event end in behandleEinzelneMapVeraenderung, which looks at one
 * field and creates or deletes its lock. Locks made by these rules go through erstelleSchleuse and
 * are announced; locks from a stream go through fuegeSchleuseHinzu and are not. The map connection
 * is made by initialisiere and has to be undone while that map still exists.
 */
#include "simulation/map/CSchleusenVerwaltung.h"

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CLog.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleuse.h"

#include <istream>
#include <ostream>

CSchleusenVerwaltung::CSchleusenVerwaltung() { ASchleusenVerwaltungKlient::setSchleusenVerwaltung(this); }

CSchleusenVerwaltung::CSchleusenVerwaltung(std::istream & ein)
{
  // Registered with the clients only after reading, so they do not meet a half-filled table
  // through the client class.
  ein >> *this;
  ASchleusenVerwaltungKlient::setSchleusenVerwaltung(this);
}

CSchleusenVerwaltung::~CSchleusenVerwaltung()
{
  deinitialisiere();
  loescheAlleSchleusen();
  // Clears the shared pointer only if it still names this manager; one that registered later stays
  // in place.
  if (ASchleusenVerwaltungKlient::existiertSchleusenVerwaltung() &&
      &ASchleusenVerwaltungKlient::getSchleusenVerwaltung() == this)
    ASchleusenVerwaltungKlient::setSchleusenVerwaltung(nullptr);
}

void CSchleusenVerwaltung::initialisiere()
{
  if (mpMapVeraenderungVerbindung || !existiertSimulation() || getMap() == nullptr)
    return;
  mpMapVeraenderungVerbindung =
    std::make_unique<CEreignisBehandler1<CSchleusenVerwaltung, const CMap::TVeraenderungsListe &>>(
      this, &CSchleusenVerwaltung::wennMapVeraenderung);
  mpVerbundeneMap = getMap();
  mpVerbundeneMap->anmeldenAnEreignisAenderungFelder(mpMapVeraenderungVerbindung.get());
}

void CSchleusenVerwaltung::deinitialisiere()
{
  if (!mpMapVeraenderungVerbindung)
    return;
  // Uses the remembered map, as the simulation may have another map or none by now.
  mpVerbundeneMap->abmeldenVonEreignisAenderungFelder(mpMapVeraenderungVerbindung.get());
  mpMapVeraenderungVerbindung.reset();
  mpVerbundeneMap = nullptr;
}

void CSchleusenVerwaltung::bauAuf()
{
  if (!existiertSimulation() || getMap() == nullptr)
    return;
  CMapIterator feld(getMap());
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
    behandleEinzelneMapVeraenderung(feld);
}

void CSchleusenVerwaltung::erstelleSchleuse(const CKoordinate & koordinate)
{
  if (hatSchleuse(koordinate))
    return;
  auto schleuse = std::make_unique<CSchleuse>(koordinate);
  // The plain pointer is taken before the move, which leaves the unique_ptr empty.
  CSchleuse * neu = schleuse.get();
  mSchleusen.emplace(koordinate, std::move(schleuse));
  // Fired after the entry is made, so that a handler can already find the lock with getSchleuse.
  CSchleuse::ereignisSchleuseErstellt().feuern(neu);
}

bool CSchleusenVerwaltung::hatSchleuse(const CKoordinate & koordinate) const { return mSchleusen.count(koordinate) > 0; }

CSchleuse * CSchleusenVerwaltung::getSchleuse(const CKoordinate & koordinate) const
{
  auto eintrag = mSchleusen.find(koordinate);
  return eintrag == mSchleusen.end() ? nullptr : eintrag->second.get();
}

void CSchleusenVerwaltung::wennMapVeraenderung(const CMap::TVeraenderungsListe & veraenderungen)
{
  for (const CMapVeraenderung & veraenderung : veraenderungen)
    behandleEinzelneMapVeraenderung(veraenderung.mIterator);
}

void CSchleusenVerwaltung::behandleEinzelneMapVeraenderung(const CMapIterator & feld)
{
  const CKoordinate koordinate = feld.getKoordinate();
  const CFeld & daten = feld.getFeld();
  if (hatSchleuse(koordinate))
  {
    // Any kind of road keeps the lock, not just a footpath.
    if (!daten.hatStrasse())
      loescheSchleuse(koordinate);
    return;
  }
  // Bends, branches and the crossing get a lock at once. A straight piece such as mcSS_LURO is not
  // listed and goes on to the building test.
  switch (daten.getStrassenStueck(mcSA_Fussweg))
  {
  case mcSS_Kreuzung:
  case mcSS_LORURO:
  case mcSS_LULORO:
  case mcSS_LULORU:
  case mcSS_LURURO:
  case mcSS_LORO:
  case mcSS_LULO:
  case mcSS_LURU:
  case mcSS_RURO:
    erstelleSchleuse(koordinate);
    return;
  default:
    break;
  }
  if (!daten.istVonStrassenArt(mcSA_Fussweg) || feld.getMap() == nullptr)
    return;
  // Neighbours across an edge differ by one in both coordinates: for (4,6) these are (5,7), (3,7),
  // (5,5) and (3,5). The first one with a building settles it.
  for (const CKoordinate & schritt : {CKoordinate(1, 1), CKoordinate(-1, 1), CKoordinate(1, -1), CKoordinate(-1, -1)})
    if (!feld.getMap()->getFeld(koordinate + schritt)->hatKeinGebaeude())
    {
      erstelleSchleuse(koordinate);
      return;
    }
}

void CSchleusenVerwaltung::loescheSchleuse(const CKoordinate & koordinate) { mSchleusen.erase(koordinate); }

void CSchleusenVerwaltung::loescheAlleSchleusen() { mSchleusen.clear(); }

void CSchleusenVerwaltung::fuegeSchleuseHinzu(std::unique_ptr<CSchleuse> schleuse)
{
  const CKoordinate koordinate = schleuse->getKoordinate();
  mSchleusen.emplace(koordinate, std::move(schleuse));
}

std::ostream & operator<<(std::ostream & aus, const CSchleusenVerwaltung & verwaltung)
{
  // All locks stand on one line: only the count shows the line lost.
  aus << "\n{";
  CSpielstandPruefung::schreibeAnzahl(aus, verwaltung.mSchleusen.size());
  aus << "\n";
  // The table is sorted by field, so the same locks give the same text whatever order they were
  // built in.
  for (const auto & [koordinate, schleuse] : verwaltung.mSchleusen)
    aus << *schleuse << ' ';
  return aus << "\n}\n";
}

std::istream & operator>>(std::istream & ein, CSchleusenVerwaltung & verwaltung)
{
  verwaltung.loescheAlleSchleusen();
  char zeichen = 0;
  std::int64_t stelleAnzahl = -1;
  long long angekuendigt = -1;
  std::size_t gelesen = 0;
  if (ein >> zeichen)
  {
    angekuendigt = CSpielstandPruefung::leseAnzahl(ein, stelleAnzahl);
    while (ein >> zeichen && zeichen != '}')
    {
      // The character just tested is the first of the next lock's coordinate and has to be read
      // again.
      ein.putback(zeichen);
      auto schleuse = std::make_unique<CSchleuse>(ein);
      if (!ein)
        break;
      verwaltung.fuegeSchleuseHinzu(std::move(schleuse));
      // Counts records, not table entries: two locks on one field give 2 here but only one entry,
      // and the announced count is compared with the 2.
      ++gelesen;
    }
  }
  // The loop also ends at the end of the input and on a broken lock; only a "}" on a good stream
  // is a complete block.
  if (!ein || zeichen != '}')
  {
    CLog::fehler("Schleusenblock bricht vor seinem Ende ab; " + std::to_string(verwaltung.mSchleusen.size()) +
                 " Schleusen gelesen");
    ein.setstate(std::ios::failbit);
  }
  CSpielstandPruefung::pruefeAnzahl(ein, angekuendigt, gelesen, "Schleusen", stelleAnzahl);
  return ein;
}
