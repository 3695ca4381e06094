/*
 * Keeps one process-wide state for the save being read: whether the checks run, the current block,
 * and the first fault with its block, line and reason. beginne resets that state and routes the
 * foundation's reference and reading-rule handlers into fehler; beende unhooks them but leaves the
 * fault for getMeldung. A fault also sets failbit on the stream, which is how the part readers
 * learn to stop.
 */
#include "simulation/core/CSpielstandPruefung.h"

#include "foundation/CKoordinate.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/map/CMap.h"

#include <cctype>
#include <istream>
#include <limits>
#include <ostream>

CSpielstandPruefung::SZustand & CSpielstandPruefung::zustand()
{
  static SZustand z;
  return z;
}

void CSpielstandPruefung::beginne(const std::string & quelle)
{
  SZustand & z = zustand();
  // The last refusal has to survive the reset, since it tells of an earlier load and not of this
  // reading.
  const std::string ablehnung = z.letzteAblehnung;
  z = SZustand();
  z.aktiv = true;
  z.quelle = quelle;
  z.letzteAblehnung = ablehnung;
  verweisOhneZielBehandler() = [](std::istream & ein, const std::string & grund) { fehler(ein, grund); };
  leseRegelBehandler() = [](std::istream & ein, const std::string & grund) { fehler(ein, grund); };
}

void CSpielstandPruefung::beende()
{
  zustand().aktiv = false;
  verweisOhneZielBehandler() = nullptr;
  leseRegelBehandler() = nullptr;
}

bool CSpielstandPruefung::istAktiv() { return zustand().aktiv; }

void CSpielstandPruefung::setBlock(const std::string & block) { zustand().block = block; }

const std::string & CSpielstandPruefung::getBlock() { return zustand().block; }

void CSpielstandPruefung::fehler(std::istream & ein, const std::string & grund)
{
  SZustand & z = zustand();
  // A later fault, or one met while no save is read, records nothing, yet the stream is failed in
  // either case.
  if (z.aktiv && !z.hatFehler)
  {
    z.hatFehler = true;
    z.fehlerBlock = z.block;
    z.grund = grund;
    z.zeile = zeileImStrom(ein);
  }
  ein.setstate(std::ios::failbit);
}

void CSpielstandPruefung::fehler(std::istream & ein, const std::string & grund, std::int64_t stelle)
{
  // The recorded line comes from the stream's present position, so the stream is moved back to
  // `stelle` for the record and then returned. Its state is cleared first because tellg gives -1
  // on a failed stream.
  const std::ios::iostate vorher = ein.rdstate();
  ein.clear();
  const std::streampos jetzt = ein.tellg();
  // A negative position, one ahead of the present one or a stream that cannot seek falls back to
  // the present position.
  if (stelle < 0 || jetzt == std::streampos(-1) || stelle > std::streamoff(jetzt) || !ein.seekg(stelle))
  {
    ein.clear(vorher);
    fehler(ein, grund);
    return;
  }
  fehler(ein, grund);
  // fehler has just set failbit, and seekg does not move a failed stream.
  ein.clear();
  ein.seekg(jetzt);
  ein.clear(vorher | std::ios::failbit);
}

void CSpielstandPruefung::pruefeBlock(std::istream & ein)
{
  if (!ein && !zustand().hatFehler)
    fehler(ein, ein.eof() ? "der Text endet mitten im Block" : "der Block ist fehlerhaft");
}

bool CSpielstandPruefung::hatFehler() { return zustand().hatFehler; }

std::string CSpielstandPruefung::getMeldung()
{
  const SZustand & z = zustand();
  if (!z.hatFehler)
    return {};
  std::string meldung = "Spielstand " + z.quelle + ": Block " + (z.fehlerBlock.empty() ? "?" : z.fehlerBlock);
  if (z.zeile > 0)
    meldung += ", Zeile " + std::to_string(z.zeile);
  return meldung + ": " + z.grund;
}

const std::string & CSpielstandPruefung::getLetzteAblehnung() { return zustand().letzteAblehnung; }

void CSpielstandPruefung::setLetzteAblehnung(const std::string & meldung) { zustand().letzteAblehnung = meldung; }

void CSpielstandPruefung::schreibeAnzahl(std::ostream & aus, std::size_t anzahl)
{
  if (anzahl > 0)
    aus << ' ' << anzahl;
}

long long CSpielstandPruefung::leseAnzahl(std::istream & ein, std::int64_t & stelle)
{
  stelle = ein ? static_cast<std::int64_t>(ein.tellg()) : -1;
  ein >> std::ws;
  if (!ein || !std::isdigit(ein.peek()))
  {
    // The search for a digit may have met the end of the text. Only that mark is removed; a failed
    // stream stays failed.
    if (ein.eof())
      ein.clear(ein.rdstate() & ~std::ios::eofbit);
    return -1;
  }
  long long anzahl = -1;
  // After a number that is not accepted, -1 makes pruefeAnzahl compare nothing.
  if (!leseZahlImBereich(ein, anzahl, 0, std::numeric_limits<std::int32_t>::max(), "die Anzahl der Liste"))
    return -1;
  return anzahl;
}

void CSpielstandPruefung::pruefeAnzahl(std::istream & ein, long long angekuendigt, std::size_t gelesen,
                                      const std::string & liste, std::int64_t stelle)
{
  // A list announced with 3 records of which 2 were read is a fault; one without a count (-1)
  // passes.
  if (ein && angekuendigt >= 0 && static_cast<unsigned long long>(angekuendigt) != gelesen)
    fehler(ein, liste + ": " + std::to_string(gelesen) + " Eintraege gelesen, angekuendigt sind " +
                  std::to_string(angekuendigt), stelle);
}

bool CSpielstandPruefung::pruefeFeld(std::istream & ein, const CKoordinate & feld, const std::string & was)
{
  const auto imBereich = [](int wert) { return wert >= -1 && wert <= CMap::mcMaximaleMapGroesse; };
  if (imBereich(feld.getSpalte()) && imBereich(feld.getZeile()))
    return true;
  verletzeLeseRegel(ein, was + ": das Feld " + feld.alsString() + " liegt nicht zwischen (-1,-1) und (" +
                std::to_string(CMap::mcMaximaleMapGroesse) + "," + std::to_string(CMap::mcMaximaleMapGroesse) + ")");
  return false;
}
