/*
 * Writes the guest types and the guests as two braced blocks and reads them back, and publishes
 * the factory through AUrlauberFabrikKlient while it lives. Both ways of loading, the type file
 * and the saved game, share one block loop, which has each record built from the stream and passes
 * it to the factory once it was read completely. The types come before the guests, and the old
 * content is dropped before new records arrive. The type file reports failure by its return value,
 * the saved game by the stream's failbit.
 */
#include "simulation/guests/CUrlauberFabrik.h"

#include "foundation/CLog.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/guests/AUrlauberFabrikKlient.h"

#include <istream>
#include <memory>
#include <ostream>

namespace
{
// Reads records up to the closing brace of a block whose opening character was taken already;
// each record is built by `lies` from the stream. False (logged) when the input ends first or a
// record cannot be read: the records before stay.
template <typename TLeser>
bool leseUrlauberFabrikBlock(std::istream & ein, const char * was, TLeser lies)
{
  char zeichen = 0;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return true;
    // The character belongs to the next record, so it goes back for the record's reader to see the
    // whole text.
    ein.putback(zeichen);
    if (!lies())
    {
      CLog::fehler(std::string("Urlauberfabrik: ") + was + " unlesbar; der Block endet hier");
      return false;
    }
  }
  CLog::fehler(std::string("Urlauberfabrik: ") + was + "-Block endet vor seiner Klammer");
  return false;
}

bool leseUrlauberTypenBlock(std::istream & ein, CUrlauberFabrik & fabrik)
{
  return leseUrlauberFabrikBlock(ein, "Urlaubertyp", [&]() {
    auto typ = std::make_unique<CUrlauberTyp>(ein);
    // A constructor returns nothing, so the stream state tells whether the record was complete. On
    // failure the unique_ptr deletes the half-read type.
    if (!ein)
      return false;
    fabrik.fuegePrototypHinzu(typ.release());
    return true;
  });
}
} // namespace

CUrlauberFabrik::CUrlauberFabrik() : TMobilFabrik<CUrlauberTyp, CUrlauber>("UrlauberFabrik")
{
  AUrlauberFabrikKlient::setUrlauberFabrik(this);
}

CUrlauberFabrik::~CUrlauberFabrik()
{
  // A factory created later has taken this one's place at the client and must stay published
  // there.
  if (AUrlauberFabrikKlient::getUrlauberFabrik() == this)
    AUrlauberFabrikKlient::setUrlauberFabrik(nullptr);
}

void CUrlauberFabrik::recycle(CMobil & mobil)
{
  // Mobiles of another kind give null here and go straight on to the base class.
  if (auto * urlauber = dynamic_cast<CUrlauber *>(&mobil))
    urlauber->gibBettFrei();
  TMobilFabrik::recycle(mobil);
}

bool CUrlauberFabrik::leseUrlauberTypen(std::istream & ein)
{
  loescheAlleProdukte();
  loescheAllePrototypen();
  char klammer = 0;
  if (!(ein >> klammer))
  {
    CLog::fehler("Urlauberfabrik: keine Urlaubertypen");
    return false;
  }
  return leseUrlauberTypenBlock(ein, *this);
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberFabrik & fabrik)
{
  // The types stand one a line and nothing names them by a line of their own: the count shows one lost.
  aus << "UrlauberFabrik " << std::endl << "{";
  CSpielstandPruefung::schreibeAnzahl(aus, fabrik.getPrototypListe().size());
  aus << std::endl;
  for (const CUrlauberTyp * typ : fabrik.getPrototypListe())
    aus << *typ << std::endl;
  aus << "}" << std::endl << "{";
  CSpielstandPruefung::schreibeAnzahl(aus, fabrik.getProduktListe().size());
  aus << std::endl;
  for (const CUrlauber * urlauber : fabrik.getProduktListe())
    aus << *urlauber << std::endl;
  return aus << "}" << std::endl;
}

std::istream & operator>>(std::istream & ein, CUrlauberFabrik & fabrik)
{
  std::string ueberschrift;
  // An input that ends here leaves the factory's present guests and types untouched.
  if (!(ein >> ueberschrift))
    return ein;
  fabrik.loescheAlleProdukte();
  fabrik.loescheAllePrototypen();
  char klammer = 0;
  if (ein >> klammer && klammer != '{')
    CSpielstandPruefung::fehler(ein, "Urlauberfabrik: die Typenliste oeffnet nicht mit \"{\"");
  std::int64_t stelleTypen = -1;
  // The -1 stands only when the stream has failed already; the next check then returns before it
  // is used.
  const long long typen = ein ? CSpielstandPruefung::leseAnzahl(ein, stelleTypen) : -1;
  if (!ein || !leseUrlauberTypenBlock(ein, fabrik))
  {
    ein.setstate(std::ios::failbit);
    return ein;
  }
  // If 12 types were announced and 11 read, both numbers and the place of the count go into this
  // check.
  CSpielstandPruefung::pruefeAnzahl(ein, typen, fabrik.getPrototypListe().size(), "Urlaubertypen", stelleTypen);
  fabrik.loescheAlleProdukte();
  if (!(ein >> klammer))
    return ein;
  if (klammer != '{')
  {
    CSpielstandPruefung::fehler(ein, "Urlauberfabrik: die Urlauberliste oeffnet nicht mit \"{\"");
    return ein;
  }
  std::int64_t stelleAnzahl = -1;
  const long long angekuendigt = CSpielstandPruefung::leseAnzahl(ein, stelleAnzahl);
  std::size_t gelesen = 0;
  // After an unreadable count the block is not tried at all, and the load counts as not closed.
  const bool geschlossen = ein && leseUrlauberFabrikBlock(ein, "Urlauber", [&]() {
    auto urlauber = std::make_unique<CUrlauber>(ein);
    if (!ein)
      return false;
    urlauber->setMobilFabrik(fabrik);
    fabrik.fuegeProduktHinzu(urlauber.release());
    ++gelesen;
    return true;
  });
  if (!geschlossen)
    ein.setstate(std::ios::failbit);
  CSpielstandPruefung::pruefeAnzahl(ein, angekuendigt, gelesen, "Urlauberliste", stelleAnzahl);
  return ein;
}
