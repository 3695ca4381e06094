#include "simulation/guests/AUrlauberZustand.h"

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

AUrlauberZustand::AUrlauberZustand() { alleZustaende().push_back(this); }

AUrlauberZustand::~AUrlauberZustand() { alleZustaende().remove(this); }

void AUrlauberZustand::schritt(CUrlauber &) {}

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
  const CUrlauberZustandID id(ein);
  if (ein)
    zustand = AUrlauberZustand::getZustand(id);
  return ein;
}
