#pragma once

#include "foundation/CKlassenName.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CWerbungID.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/guests/TAnsprueche.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// The advertising kinds; 5 is the kind of a prototype and of the campaign's carrier.
enum TWerbeArten : int
{
  WA_Allgemein = 0,
  WA_Fitness = 1,
  WA_Kultur = 2,
  WA_Szene = 3,
  WA_Familie = 4,
  WA_Werbetraeger = 5,
};

// An advertising campaign that a building owns for a limited time. A general one raises the
// building's reputation; a special one raises one of the demand values it is rated by. The first
// advertisement made of a class is that class's prototype, from which a save game's
// advertisements are cloned; every other one is listed under its identity so that buildings and
// advisors find it again by reference.
class NORVELT_API AWerbung
{
public:
  AWerbung(const AWerbung & andere) = default;
  AWerbung & operator=(const AWerbung &) = delete;
  virtual ~AWerbung();

  // Identity, duration, start and kind; the class name was read by the caller.
  virtual void lade(std::istream & ein);
  virtual void speicher(std::ostream & aus) const;
  // A copy of all fields, not listed.
  virtual AWerbung * clone() const = 0;
  // The reputation bonus; 0.0 unless the kind is general.
  virtual float getAllgemeineWirkung() const = 0;
  virtual std::int32_t getSpezielleWirkung() const = 0;
  virtual bool istLokaleWerbung() const { return false; }
  // Placed at or before the time and not yet run out; computed modulo 2^32 like the step count.
  virtual bool istAktiv(std::uint32_t zeit) const { return zeit - mStart < mDauer; }

  // The special effect at the demand value of the kind (fitness, culture, scene, family); four
  // zeros for a general advertisement and a prototype.
  TAnsprueche<int> getAnsprueche() const;

  const CWerbungID & getID() const { return mID; }
  const CKlassenName & getKlassenName() const { return mKlassenName; }
  TWerbeArten getArt() const { return mArt; }
  std::uint32_t getDauer() const { return mDauer; }
  std::uint32_t getStart() const { return mStart; }

  // The advertising block: every listed advertisement in identity-text order.
  static void speicherAlleWerbungen(std::ostream & aus);
  // Deletes every listed advertisement, then reads a block. False (logged) when the block is
  // damaged; what was read before the damage stays.
  static bool ladeAlleWerbungen(std::istream & ein);
  // One advertisement, cloned from its class's prototype; null (logged, stream failed) for a class
  // without prototype or damaged fields.
  static AWerbung * ladeWerbung(std::istream & ein);
  static void loescheAlleWerbungen();
  // The listed advertisement of that identity text, or null.
  static AWerbung * finde(const std::string & idText);
  static const TRegistrierung<AWerbung> & getAlleWerbungen() { return alleWerbungen(); }

protected:
  // The prototype of its class: kind 5, no duration.
  explicit AWerbung(const std::string & klassenName);
  AWerbung(const std::string & klassenName, TWerbeArten art, std::uint32_t dauer, std::uint32_t start);

private:
  void registriere();
  static TRegistrierung<AWerbung> & werbungsPrototypen();
  static TRegistrierung<AWerbung> & alleWerbungen();

  CWerbungID mID;
  CKlassenName mKlassenName;
  std::uint32_t mDauer = 0; // simulation steps
  std::uint32_t mStart = 0; // simulation step of placing
  TWerbeArten mArt = WA_Werbetraeger;
};

// A reference: the identity text and a blank, "NULL " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const AWerbung * werbung);
// "NULL" gives none; an identity no listed advertisement has is logged and gives none.
NORVELT_API std::istream & operator>>(std::istream & ein, AWerbung *& werbung);
