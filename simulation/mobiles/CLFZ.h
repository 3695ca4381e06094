#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/KFeld.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/KLFZ.h"
#include "simulation/mobiles/CMobil.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

class CFloatVektor2D;
class CMobilTyp;
class IFabrik;
class IGebaeude;

// An aircraft on the air-route graph: it brings passengers to its airport and flies on to a sink,
// where it is destroyed. Only the aircraft factory makes aircraft, on behalf of a source. Its
// flight phase is the name of the rail it runs on: it sets the height at which the scene draws it
// and, on the terminal's taxi rail (the deep sea's take-off rail), the moment of unloading, when
// the passengers leave the guest pool for the first guest source.
class NORVELT_API CLFZ : public CMobil, public KLFZ, public ANorveltManagerKlient, public KFeld
{
public:
  explicit CLFZ(const CMobilTyp & typ);
  // The mobile part, then the aircraft's own fields.
  explicit CLFZ(std::istream & ein);
  CLFZ(const CLFZ &) = delete;
  CLFZ & operator=(const CLFZ &) = delete;
  ~CLFZ() override;

  int getAnzahlPassagiere() const { return mAnzahlPassagiere; }
  void setAnzahlPassagiere(int anzahl) { mAnzahlPassagiere = anzahl; }
  IGebaeude * getFlughafen() const { return mpHeimatFlughafen; }
  void setFlughafen(IGebaeude * flughafen) { mpHeimatFlughafen = flughafen; }
  virtual bool istImAnflug() const { return mImAnflug; }
  bool istLuftfahrzeug() override { return true; }

  // Height above the map: the airport's ground between the runway ends and while taxiing, rising
  // to cruise height over the approach distance beyond them. Without an airport: cruise height.
  float getHoehe() const;
  // The height at a pixel position in a flight phase, for an airport with that anchor and
  // south-east extent standing at the given ground height.
  static float berechneHoehe(const CFloatVektor2D & position, const std::string & flugPhase, const CKoordinate & anker,
                             int ausdehnungSO, float flughafenHoehe, bool tiefsee);
  // The pixel point of a field: half a field's width and height per column and row.
  static CFloatVektor2D getPixelPunkt(const CKoordinate & feld);
  // The flight phase: the rail name of the current edge, empty while on none.
  std::string getFlugPhase() const;

  // Chooses the terminal's parking field, then the first sink, as the route goes on.
  void wennAngekommen() override;

  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }
  // Fired on every clock call of every aircraft, whether or not anything changed.
  static void anmeldenAnFlugzeugWurdeAktualisiert(CEreignisVerbindung1<CLFZ *> * verbindung);
  static void abmeldenVonFlugzeugWurdeAktualisiert(CEreignisVerbindung1<CLFZ *> * verbindung);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CLFZ & lfz);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CLFZ & lfz);

protected:
  // An aircraft waits without changing anything.
  void aendereZustandZuWarten() override {}

private:
  static IFabrik *& fabrikZeiger();
  static CEreignis1<CLFZ *> & flugzeugWurdeAktualisiert();
  // Phase 0 (first called in the next step) for a new aircraft; one read from a save is called in
  // the steps it was called in before.
  void meldeAnTakt(std::uint32_t phase = 0);
  void wennTakt();
  void entlade();
  float getFlughafenHoehe() const;
  // The terminal's taxi rail leaving that node, null for none.
  static CWegeKante * getTerminalKante(const CWegeKnoten & knoten);
  // The node of the first aircraft sink, null without sink.
  static CWegeKnoten * getSenkenKnoten();

  std::int32_t mAnzahlPassagiere = 10;
  IGebaeude * mpHeimatFlughafen = nullptr; // not owned
  bool mImAnflug = true;                   // until it has unloaded
  // The game step of the next clock call; 0 before the first call, which comes in the next step.
  std::uint32_t mNaechsterTakt = 0;
  std::unique_ptr<CEreignisBehandler0<CLFZ>> mpTaktVerbindung;
};

// The mobile part, a blank, the airport reference, a blank, the approach flag, the passengers and
// a blank, then the step of the next clock call and a blank (older saves end before it).
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CLFZ & lfz);
// The airport reference, the flag and the passengers (the mobile part is read by the constructor).
NORVELT_API std::istream & operator>>(std::istream & ein, CLFZ & lfz);
