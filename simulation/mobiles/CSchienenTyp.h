#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CGrad.h"
#include "foundation/CPositionUndRichtung.h"
#include "foundation/CPrototyp.h"
#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class IFabrik;

// The shape of a track on one map field: a named list of positions with headings, one entry per
// step of length, as pixel offsets from the field's flat origin. Entry 0 is the start point, by
// which the path graph finds the rail type for a new edge; the last entry is the end point.
// Rail types are the prototypes of the rail factory; a class-wide registry finds them by name.
class NORVELT_API CSchienenTyp : public CPrototyp
{
public:
  CSchienenTyp() = default;
  // Reads a rail-type record and registers under the name read (an earlier entry stays).
  explicit CSchienenTyp(std::istream & ein);
  // Not registered.
  CSchienenTyp(const CSchienenTyp &) = default;
  CSchienenTyp & operator=(const CSchienenTyp &) = delete;
  // Removes the registry entry under its current name, whichever rail type it points to.
  ~CSchienenTyp() override;

  const std::string & getName() const { return mName; }
  // Registers under the name borne before (when free), then takes the new one.
  void setName(const std::string & name);

  // What the moving objects' cost rules read from the name, worked out whenever the name is set,
  // since route searches ask it for every edge: the way out of a building ("GebaeudeAusgang",
  // "KfzAusgang"), the way into one ("GebaeudeZugang", "KfzZugang"), or neither.
  enum class EGebaeudeKante : std::uint8_t
  {
    Keine,
    Ausgang,
    Zugang
  };
  EGebaeudeKante getGebaeudeKante() const { return mGebaeudeKante; }
  // What moving objects' types were told this rail type costs them, remembered here because route
  // searches ask for every edge they look at. A slot answers for the type whose cost version
  // (a number no other table and no other state of the table ever bears) it holds; 0 is none.
  struct SKostenEintrag
  {
    std::uint32_t mVersion = 0;
    float mKosten = 0.0f;
  };
  SKostenEintrag & getKostenEintrag(std::uint32_t version) const { return mKosten[version % mKosten.size()]; }
  // The name begins with 'F', which the cost rules of moving objects ask for every edge.
  bool istFName() const { return mIstFName; }
  const std::string & getBewegungsTyp() const { return mBewegungsTyp; }
  void setBewegungsTyp(const std::string & bewegungsTyp) { mBewegungsTyp = bewegungsTyp; }
  const std::vector<CPositionUndRichtung> & getPositionenListe() const { return mPositionen; }
  void fuegePositionHinzu(const CPositionUndRichtung & position) { mPositionen.push_back(position); }
  int getLaenge() const { return static_cast<int>(mPositionen.size()); }
  CFloatVektor2D PositionAufFeldNachLaenge(int n) const { return mPositionen.at(static_cast<std::size_t>(n)).getPosition(); }
  CGrad getAusrichtungAufFeldNachLaenge(int n) const { return mPositionen.at(static_cast<std::size_t>(n)).getRichtung(); }
  CFloatVektor2D getAnfangsPunkt() const { return mPositionen.front().getPosition(); }
  CFloatVektor2D getEndPunkt() const { return mPositionen.back().getPosition(); }

  // The registered rail type of that name, or null.
  static CSchienenTyp * getSchienenTyp(const std::string & name);
  // The same for a save being read: a name no rail type has is a fault of the save, named with
  // `was` (the object that names it); null then.
  static CSchienenTyp * getGelesenenSchienenTyp(std::istream & ein, const std::string & name, const std::string & was);
  // Enters the rail type under its name unless the name is taken.
  static void registriere(CSchienenTyp & typ);
  static void setFabrik(IFabrik * fabrik) { mpFabrik = fabrik; }
  static IFabrik * getFabrik() { return mpFabrik; }

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSchienenTyp & typ);

private:
  static TRegistrierung<CSchienenTyp> & alleSchienenTypen();

  std::vector<CPositionUndRichtung> mPositionen;
  std::string mName;
  std::string mBewegungsTyp; // frame group of the animations along this track
  EGebaeudeKante mGebaeudeKante = EGebaeudeKante::Keine; // follows mName
  bool mIstFName = false;                                     // follows mName
  mutable std::array<SKostenEintrag, 16> mKosten{};           // emptied when the name changes

  void bestimmeGebaeudeKante();

  static IFabrik * mpFabrik; // the rail factory while one exists
};

// Name, movement kind, "{", the entries, "}".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSchienenTyp & typ);
// Name, movement kind, then entries between braces up to "}". Entries are appended to what the
// rail type holds; an entry that cannot be read, or an input that ends before "}", leaves the
// stream failed.
NORVELT_API std::istream & operator>>(std::istream & ein, CSchienenTyp & typ);
// A reference: the name and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSchienenTyp * typ);
NORVELT_API std::istream & operator>>(std::istream & ein, const CSchienenTyp *& typ);
