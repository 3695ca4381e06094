/*
 * Puts a finished building on the map for a player and tells the rest of the game about it.
 * schickeAb guards the way through the broker, while a direct fuehreAus skips that guard and only
 * turns away commands rebuilt from text. The placing itself is done by CGebaeudePlatzierung;
 * afterwards come the field report, the class-wide event and the conflict check. The command
 * borrows its player and type, which must outlive it, and owns only the coordinate.
 */
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"

#include "foundation/CLog.h"
#include "foundation/CText.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <ostream>

// Shared by all commands of this class and read when fuehreAus runs, not when the command is
// built. Whoever sets it must clear it again, or later placements are treated as part of a
// scenario.
bool CSimulationsBefehlSpielerPlatziertGebaeudeTyp::msBeimLadenEineSzenarios = false;

const CKlassenName CSimulationsBefehlSpielerPlatziertGebaeudeTyp::mKlassenName("CSimulationsBefehlSpielerPlatziertGebaeudeTyp");
const CSimulationsBefehlSpielerPlatziertGebaeudeTyp
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::mRegistriereDies(CSimulationsBefehlSpielerPlatziertGebaeudeTyp::mKlassenName);

// Built on the first call, so listeners that register during the static initialisation of another
// source file already find it.
CEreignis1<const IGebaeude &> & CSimulationsBefehlSpielerPlatziertGebaeudeTyp::msEreignisNeuesGebaeude()
{
  // Never destroyed: add-on prototypes and buildings may leave it at program end.
  static auto * ereignis = new CEreignis1<const IGebaeude &>;
  return *ereignis;
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::anmeldenAnEreignisNeuesGebaeude(TVerbindungNeuesGebaeude * verbindung)
{
  msEreignisNeuesGebaeude().anmelden(verbindung);
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::abmeldenVonEreignisNeuesGebaeude(TVerbindungNeuesGebaeude * verbindung)
{
  msEreignisNeuesGebaeude().abmelden(verbindung);
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::ausloesenEreignisNeuesGebaeude(const IGebaeude & gebaeude)
{
  msEreignisNeuesGebaeude().feuern(gebaeude);
}

CSimulationsBefehlSpielerPlatziertGebaeudeTyp::CSimulationsBefehlSpielerPlatziertGebaeudeTyp(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlSpielerPlatziertGebaeudeTyp::CSimulationsBefehlSpielerPlatziertGebaeudeTyp(ISpieler & spieler,
                                                                                             const CGebaeudeTyp & typ,
                                                                                             const CKoordinate & feld)
  : mpSpieler(&spieler), mpKoordinate(std::make_unique<CKoordinate>(feld)), mpGebaeudeTyp(&typ)
{}

// The copy points to the same player and type but gets a coordinate of its own.
CSimulationsBefehlSpielerPlatziertGebaeudeTyp::CSimulationsBefehlSpielerPlatziertGebaeudeTyp(
  const CSimulationsBefehlSpielerPlatziertGebaeudeTyp & anderer)
  : TSimulationsBefehl(anderer), mpSpieler(anderer.mpSpieler),
    mpKoordinate(anderer.mpKoordinate ? std::make_unique<CKoordinate>(*anderer.mpKoordinate) : nullptr),
    mpGebaeudeTyp(anderer.mpGebaeudeTyp)
{}

CSimulationsBefehlSpielerPlatziertGebaeudeTyp &
CSimulationsBefehlSpielerPlatziertGebaeudeTyp::operator=(const CSimulationsBefehlSpielerPlatziertGebaeudeTyp & anderer)
{
  if (this != &anderer)
  {
    TSimulationsBefehl::operator=(anderer);
    mpSpieler = anderer.mpSpieler;
    mpKoordinate = anderer.mpKoordinate ? std::make_unique<CKoordinate>(*anderer.mpKoordinate) : nullptr;
    mpGebaeudeTyp = anderer.mpGebaeudeTyp;
  }
  return *this;
}

CSimulationsBefehlSpielerPlatziertGebaeudeTyp::~CSimulationsBefehlSpielerPlatziertGebaeudeTyp() = default;

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::schickeAb()
{
  // Checked before the base class is reached, so a refused command never gets to the broker.
  if (CGebaeudePlatzierung::istAusserhalbDesEditorsAbgelehnt(getBefehlsName()))
    return;
  ASimulationsBefehl::schickeAb();
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::fuehreAus()
{
  if (istBausteinAusTextAbgelehnt())
    return;
  // Only the player is checked here; type and field go on as pointers that may be null, and
  // platziere deals with them.
  if (mpSpieler == nullptr)
  {
    CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: ohne Spieler");
    return;
  }
  // Filled by platziere with the fields it changed, and passed on only once the building stands.
  CMap::TVeraenderungsListe veraenderungen;
  IGebaeude * gebaeude = CGebaeudePlatzierung::platziere(getBefehlsName(), mpGebaeudeTyp, mpKoordinate.get(),
                                                         msBeimLadenEineSzenarios, mpSpieler, veraenderungen);
  // Null means nothing was placed, so there is nothing to report, announce or fight over.
  if (gebaeude == nullptr)
    return;
  // The order counts: the map's fields are reported first, then the listeners hear of the
  // building, and the conflict check comes last, after the listeners had their turn.
  CBefehlsHilfe::meldeFelder(getMap(), veraenderungen);
  ausloesenEreignisNeuesGebaeude(*gebaeude);
  CKonflikt::erstelleEventuellKonflikt(*gebaeude);
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::serialisiereNach(std::ostream & aus) const
{
  // The blanks are written even where a part is missing: without player, type and field the text
  // is "#0" followed by three blanks.
  aus << static_cast<const ISpieler *>(mpSpieler) << ' ';
  if (mpGebaeudeTyp)
    aus << CText(mpGebaeudeTyp->getName());
  aus << ' ';
  if (mpKoordinate)
    aus << *mpKoordinate;
  aus << ' ';
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::serialisiereVon(std::istream & ein)
{
  // All three parts are read into locals in the order serialisiereNach writes them. The members
  // change only after the last one succeeded, so a failure half way leaves the command as it was.
  const ISpieler * spieler = nullptr;
  if (!leseSpielerVerweis(ein, spieler, EVerweisOhneZiel::Ablehnen))
    return;
  const CGebaeudeTyp * typ = CGebaeudePlatzierung::leseTyp(ein);
  if (typ == nullptr)
    return;
  CKoordinate feld;
  if (!(ein >> feld))
    return;
  // The reader yields a pointer to const, but the command keeps one through which the player can
  // be changed.
  mpSpieler = const_cast<ISpieler *>(spieler);
  mpGebaeudeTyp = typ;
  mpKoordinate = std::make_unique<CKoordinate>(feld);
}
