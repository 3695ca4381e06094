#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "foundation/TVerweisLeser.h"

#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/guests/CUrlauber.h"

#include <algorithm>
#include <istream>
#include <memory>
#include <ostream>

namespace
{
// Makes the states once, in the order that gives them their identities.
struct SUrlauberZustaende
{
  UZAufDemWegZumEinchecken * mpUZAufDemWegZumEinchecken;
  UZAufDemWegZumFlughafen * mpUZAufDemWegZumFlughafen;
  UZAufDemWegZumHotel * mpUZAufDemWegZumHotel;
  UZAufDemWegZurAttraktion * mpUZAufDemWegZurAttraktion;
  UZHotelSuchen * mpUZHotelSuchen;
  UZImHotel * mpUZImHotel;
  UZInDerAttraktion * mpUZInDerAttraktion;
  UZImBusZurTI * mpUZImBusZurTI;
  UZImBusZumFlughafen * mpUZImBusZumFlughafen;
  UZLeer * mpUZLeer;
  UZWartenAufFlieger * mpUZWartenAufFlieger;
};
} // namespace

std::list<AUrlauberZustand *> & AUrlauberZustand::alleZustaende()
{
  static std::list<AUrlauberZustand *> liste;
  return liste;
}

// The n-th state built is "#n": numbered by the set, not by the counter, which a save read before the
// first guest was made has raised already.
AUrlauberZustand::AUrlauberZustand() : mID(static_cast<std::uint32_t>(alleZustaende().size() + 1))
{
  alleZustaende().push_back(this);
}

AUrlauberZustand::~AUrlauberZustand() { alleZustaende().remove(this); }

void AUrlauberZustand::aendereZustand(CUrlauber & urlauber, AUrlauberZustand * zustand)
{
  urlauber.aendereZustand(zustand);
}

namespace
{
const SUrlauberZustaende & urlauberZustaende();
}

const std::list<AUrlauberZustand *> & AUrlauberZustand::getAlleZustaende()
{
  urlauberZustaende();
  return alleZustaende();
}

AUrlauberZustand * AUrlauberZustand::getZustand(const CUrlauberZustandID & id)
{
  for (AUrlauberZustand * zustand : getAlleZustaende())
    if (zustand->mID.getText() == id.getText())
      return zustand;
  return nullptr;
}

namespace
{
// The states live for the whole run of the library; they are never deleted, so no guest can be
// left pointing at a destroyed state while the library unloads.
const SUrlauberZustaende & urlauberZustaende()
{
  static const SUrlauberZustaende zustaende = [] {
    SUrlauberZustaende z{};
    z.mpUZAufDemWegZumEinchecken = AUrlauberZustand::erzeuge<UZAufDemWegZumEinchecken>();
    z.mpUZAufDemWegZumFlughafen = AUrlauberZustand::erzeuge<UZAufDemWegZumFlughafen>();
    z.mpUZAufDemWegZumHotel = AUrlauberZustand::erzeuge<UZAufDemWegZumHotel>();
    z.mpUZAufDemWegZurAttraktion = AUrlauberZustand::erzeuge<UZAufDemWegZurAttraktion>();
    z.mpUZHotelSuchen = AUrlauberZustand::erzeuge<UZHotelSuchen>();
    z.mpUZImHotel = AUrlauberZustand::erzeuge<UZImHotel>();
    z.mpUZInDerAttraktion = AUrlauberZustand::erzeuge<UZInDerAttraktion>();
    z.mpUZImBusZurTI = AUrlauberZustand::erzeuge<UZImBusZurTI>();
    z.mpUZImBusZumFlughafen = AUrlauberZustand::erzeuge<UZImBusZumFlughafen>();
    z.mpUZLeer = AUrlauberZustand::erzeuge<UZLeer>();
    z.mpUZWartenAufFlieger = AUrlauberZustand::erzeuge<UZWartenAufFlieger>();
    return z;
  }();
  return zustaende;
}
} // namespace

UZAufDemWegZumEinchecken & UZAufDemWegZumEinchecken::getInstanz() { return *urlauberZustaende().mpUZAufDemWegZumEinchecken; }

UZAufDemWegZumFlughafen & UZAufDemWegZumFlughafen::getInstanz() { return *urlauberZustaende().mpUZAufDemWegZumFlughafen; }

UZAufDemWegZumHotel & UZAufDemWegZumHotel::getInstanz() { return *urlauberZustaende().mpUZAufDemWegZumHotel; }

UZAufDemWegZurAttraktion & UZAufDemWegZurAttraktion::getInstanz() { return *urlauberZustaende().mpUZAufDemWegZurAttraktion; }

UZHotelSuchen & UZHotelSuchen::getInstanz() { return *urlauberZustaende().mpUZHotelSuchen; }

UZImHotel & UZImHotel::getInstanz() { return *urlauberZustaende().mpUZImHotel; }

UZInDerAttraktion & UZInDerAttraktion::getInstanz() { return *urlauberZustaende().mpUZInDerAttraktion; }

UZImBusZurTI & UZImBusZurTI::getInstanz() { return *urlauberZustaende().mpUZImBusZurTI; }

UZImBusZumFlughafen & UZImBusZumFlughafen::getInstanz() { return *urlauberZustaende().mpUZImBusZumFlughafen; }

UZLeer & UZLeer::getInstanz() { return *urlauberZustaende().mpUZLeer; }

UZWartenAufFlieger & UZWartenAufFlieger::getInstanz() { return *urlauberZustaende().mpUZWartenAufFlieger; }

std::ostream & operator<<(std::ostream & aus, const AUrlauberZustand * zustand)
{
  if (zustand == nullptr)
    return aus << "#0 ";
  return aus << zustand->getID().getText() << " ";
}

std::istream & operator>>(std::istream & ein, AUrlauberZustand *& zustand)
{
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::UrlauberZustand, zustand);
}

// The steps. "Arrived": no path target left or standing at it; "no path": waiting because the search
// found none.

namespace
{
bool istAngekommenImZustand(const CUrlauber & urlauber) { return urlauber.istAmZiel(); }
bool hatKeinenWegImZustand(const CUrlauber & urlauber) { return urlauber.istWartendWeilWegNichtGefunden(); }

// After a stay: an attraction, or the airport through the information office; the hotel means
// staying on.
bool istTypVon(const IGebaeude * gebaeude, bool (CGebaeudeTyp::*frage)() const)
{
  return gebaeude != nullptr && (gebaeude->getGebaeudeTyp().*frage)();
}

void verlasseImZustandZurTI(CUrlauber & urlauber)
{
  urlauber.checkeAusDeinemHotelAus();
  urlauber.geheZurTI();
  urlauber.aendereZustand(&UZAufDemWegZumFlughafen::getInstanz());
}
} // namespace

void UZHotelSuchen::schritt(CUrlauber & urlauber)
{
  if (urlauber.entscheideDichFuerEinHotel() != mcUFW_Erfolgreich)
  {
    aendereZustand(urlauber, &UZWartenAufFlieger::getInstanz());
    return;
  }
  urlauber.reserviereDeinHotel();
  if (urlauber.steigeInBusVonFlughafenZuTI())
  {
    aendereZustand(urlauber, &UZImBusZurTI::getInstanz());
    return;
  }
  // No bus to be had: the guest is put down where the bus would have taken him and walks on.
  if (IGebaeude * ti = urlauber.getTI())
    urlauber.teleportiereNach(*ti);
  urlauber.geheZuDeinemHotel();
  aendereZustand(urlauber, &UZAufDemWegZumEinchecken::getInstanz());
}

void UZImBusZurTI::schritt(CUrlauber & urlauber)
{
  if (urlauber.getBus() == nullptr)
  {
    // The bus is gone (or never read from the save): on foot from the office.
    if (IGebaeude * ti = urlauber.getTI())
      urlauber.teleportiereNach(*ti);
  }
  else if (!urlauber.istBusAngekommen() || !urlauber.steigeAusBusAus())
    return;
  urlauber.geheZuDeinemHotel();
  aendereZustand(urlauber, &UZAufDemWegZumEinchecken::getInstanz());
}

void UZAufDemWegZumEinchecken::schritt(CUrlauber & urlauber)
{
  // Once the guest has turned to leave, this step is over: standing at the office he must not check
  // in there.
  if (!urlauber.existiertHotel())
  {
    urlauber.geheZurTI();
    aendereZustand(urlauber, &UZAufDemWegZumFlughafen::getInstanz());
    return;
  }
  // No way to the hotel he booked (it lies beyond the airport, or its path was cut): he frees its
  // bed and books another he can reach from here, or goes home.
  if (hatKeinenWegImZustand(urlauber))
  {
    urlauber.gibDeineBuchungAuf();
    if (urlauber.entscheideDichFuerEinHotel() == mcUFW_Erfolgreich)
    {
      urlauber.reserviereDeinHotel();
      urlauber.geheZuDeinemHotel();
    }
    else
    {
      urlauber.geheZurTI();
      aendereZustand(urlauber, &UZAufDemWegZumFlughafen::getInstanz());
    }
    return;
  }
  if (istAngekommenImZustand(urlauber))
  {
    urlauber.halteDichImGebaeudeAuf();
    urlauber.checkeInDeinHotelEin();
    aendereZustand(urlauber, &UZImHotel::getInstanz());
  }
}

void UZImHotel::schritt(CUrlauber & urlauber)
{
  if (!urlauber.istAufenthaltsZeitImGebaeudeAbgelaufen())
    return;
  IGebaeude * ziel = urlauber.entscheideDichFuerEinNeuesZiel();
  if (istTypVon(ziel, &CGebaeudeTyp::istAttraktion))
  {
    urlauber.geheZuGebaeude(ziel);
    aendereZustand(urlauber, &UZAufDemWegZurAttraktion::getInstanz());
  }
  else if (ziel == nullptr || istTypVon(ziel, &CGebaeudeTyp::istFlughafen))
    verlasseImZustandZurTI(urlauber);
}

void UZAufDemWegZurAttraktion::schritt(CUrlauber & urlauber)
{
  if (hatKeinenWegImZustand(urlauber))
  {
    urlauber.nehmeAktuellesZielInSchwarzeListeAuf();
    urlauber.entscheideDichFuerEinNeuesZielUndGeheDortHin();
    // The new target may be the hotel or the way out: nothing here may enter it as an attraction.
    return;
  }
  if (!istAngekommenImZustand(urlauber))
    return;
  if (urlauber.existiertAktuellesZielGebaeude())
  {
    IGebaeude & ziel = *urlauber.getAktuellesZielGebaeudeNichtConst();
    // The building's own capacity here, the doubled one included.
    if (!ziel.istStillgelegt() && ziel.getAuslastung() != ziel.getKapazitaet())
    {
      urlauber.betreteAttraktion();
      urlauber.halteDichImGebaeudeAuf();
      aendereZustand(urlauber, &UZInDerAttraktion::getInstanz());
      return;
    }
  }
  urlauber.entscheideDichFuerEinNeuesZielUndGeheDortHin();
}

void UZInDerAttraktion::schritt(CUrlauber & urlauber)
{
  if (!urlauber.istAufenthaltsZeitImGebaeudeAbgelaufen())
    return;
  urlauber.befriedigeBeduerfnisWerte();
  urlauber.verlasseAttraktion();
  IGebaeude * ziel = urlauber.entscheideDichFuerEinNeuesZiel();
  if (istTypVon(ziel, &CGebaeudeTyp::istAttraktion))
  {
    urlauber.geheZuGebaeude(ziel);
    aendereZustand(urlauber, &UZAufDemWegZurAttraktion::getInstanz());
    return;
  }
  // Also on the way out: back to the hotel first.
  urlauber.geheZuDeinemHotel();
  aendereZustand(urlauber, &UZAufDemWegZumHotel::getInstanz());
}

void UZAufDemWegZumHotel::schritt(CUrlauber & urlauber)
{
  if (istAngekommenImZustand(urlauber))
  {
    urlauber.halteDichImGebaeudeAuf();
    aendereZustand(urlauber, &UZImHotel::getInstanz());
  }
  else if (hatKeinenWegImZustand(urlauber))
    urlauber.entscheideDichFuerEinNeuesZielUndGeheDortHin();
}

void UZAufDemWegZumFlughafen::schritt(CUrlauber & urlauber)
{
  if (hatKeinenWegImZustand(urlauber))
    urlauber.verlasseDasUrlaubsgebietSofort();
  else if (istAngekommenImZustand(urlauber))
  {
    if (urlauber.steigeInBusZumFlughafen())
      aendereZustand(urlauber, &UZImBusZumFlughafen::getInstanz());
    else
      urlauber.verlasseDasUrlaubsgebietSofort();
  }
}

void UZImBusZumFlughafen::schritt(CUrlauber & urlauber)
{
  if (urlauber.getBus() == nullptr)
  {
    urlauber.verlasseDasUrlaubsgebietSofort();
    return;
  }
  if (urlauber.istBusAngekommen() && urlauber.steigeAusBusAus())
  {
    urlauber.verlasseDasUrlaubsgebiet();
    aendereZustand(urlauber, &UZWartenAufFlieger::getInstanz());
  }
}

void UZWartenAufFlieger::schritt(CUrlauber & urlauber) { urlauber.verlasseDasUrlaubsgebiet(); }
