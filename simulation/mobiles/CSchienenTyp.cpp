/*
 * Reads, writes and registers rail types, and derives from the name what route costs need. Both
 * setName and the reading operator change the name and then call bestimmeGebaeudeKante, so the
 * derived members keep in step with it. Other records refer to a type by name, which is looked up
 * in the shared registry.
 */
#include "simulation/mobiles/CSchienenTyp.h"

#include "foundation/LeseRegel.h"

#include "simulation/core/CSpielstandPruefung.h"

#include <istream>
#include <ostream>

// Constant-initialised: no constructor runs at load time.
IFabrik * CSchienenTyp::mpFabrik = nullptr;

CSchienenTyp::CSchienenTyp(std::istream & ein)
{
  ein >> *this;
  // Comes after the read because the name just read is the registry key.
  registriere(*this);
}

CSchienenTyp::~CSchienenTyp() { alleSchienenTypen().deregistriere(mName); }

TRegistrierung<CSchienenTyp> & CSchienenTyp::alleSchienenTypen()
{
  static TRegistrierung<CSchienenTyp> alle;
  return alle;
}

void CSchienenTyp::registriere(CSchienenTyp & typ) { alleSchienenTypen().registriere(typ.mName, &typ); }

void CSchienenTyp::setName(const std::string & name)
{
  registriere(*this);
  mName = name;
  bestimmeGebaeudeKante();
}

void CSchienenTyp::bestimmeGebaeudeKante()
{
  // Costs remembered under the old name no longer count. The fresh entries carry version 0, which
  // stands for none.
  mKosten.fill(SKostenEintrag{});
  mIstFName = !mName.empty() && mName[0] == 'F';
  // Whole names are compared: "KfzZugang" gives Zugang, while "KfzZugang2" gives Keine.
  mGebaeudeKante = mName == "GebaeudeAusgang" || mName == "KfzAusgang"  ? EGebaeudeKante::Ausgang
                   : mName == "GebaeudeZugang" || mName == "KfzZugang" ? EGebaeudeKante::Zugang
                                                                         : EGebaeudeKante::Keine;
}

CSchienenTyp * CSchienenTyp::getSchienenTyp(const std::string & name) { return alleSchienenTypen().finde(name); }

CSchienenTyp * CSchienenTyp::getGelesenenSchienenTyp(std::istream & ein, const std::string & name,
                                                     const std::string & was)
{
  CSchienenTyp * typ = getSchienenTyp(name);
  // The caller's text leads the message, for example "Schiene #5: den Schienentyp ...".
  if (typ == nullptr)
    CSpielstandPruefung::fehler(ein, was + ": den Schienentyp \"" + name + "\" gibt es nicht");
  return typ;
}

std::ostream & operator<<(std::ostream & aus, const CSchienenTyp & typ)
{
  // Blanks around the braces: written against the movement kind, the brace would be read as part
  // of that word and the record would not read back.
  aus << typ.getName() << ' ' << typ.getBewegungsTyp() << " { ";
  for (const CPositionUndRichtung & eintrag : typ.getPositionenListe())
    aus << eintrag << ' ';
  return aus << '}';
}

namespace
{
constexpr double mcGroessterPunktAbstand = 1'000.0;
} // namespace

std::istream & operator>>(std::istream & ein, CSchienenTyp & typ)
{
  char zeichen = 0;
  const bool gelesen = static_cast<bool>(ein >> typ.mName >> typ.mBewegungsTyp >> zeichen);
  // Runs even when the read failed, since the name may already have changed and the derived
  // members must follow it.
  typ.bestimmeGebaeudeKante();
  if (!gelesen)
    return ein;
  while (ein >> zeichen && zeichen != '}')
  {
    // The character tested for the closing brace is the first one of the next entry, so it goes
    // back before the entry is read.
    ein.putback(zeichen);
    CPositionUndRichtung eintrag;
    if (!(ein >> eintrag))
      return ein;
    // A rail's points lie on its own field and the fields beside it, in pixels of a field's picture;
    // a point far beyond would send a mobile off the map.
    const std::string was = "Schienentyp " + typ.mName.substr(0, 40) + ": ";
    const CFloatVektor2D & punkt = eintrag.getPosition();
    // The checks stop at the first value out of range. That entry is not added, but those before
    // it stay in the list.
    if (!pruefeLeseKommazahl(ein, punkt.getX(), -mcGroessterPunktAbstand, mcGroessterPunktAbstand, was + "x") ||
        !pruefeLeseKommazahl(ein, punkt.getY(), -mcGroessterPunktAbstand, mcGroessterPunktAbstand, was + "y") ||
        !pruefeLeseBereich(ein, eintrag.getRichtung().getWinkel(), 0, 359, was + "die Richtung"))
      return ein;
    typ.fuegePositionHinzu(eintrag);
  }
  // Reached without a brace only when the input ran out; "{ }" ends the loop at once and gives a
  // type of length 0.
  if (zeichen != '}')
    ein.setstate(std::ios::failbit);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSchienenTyp * typ) { return aus << typ->getName() << ' '; }

std::istream & operator>>(std::istream & ein, const CSchienenTyp *& typ)
{
  typ = nullptr;
  std::string name;
  // An unknown name gives null without failing the stream, unlike getGelesenenSchienenTyp.
  if (ein >> name)
    typ = CSchienenTyp::getSchienenTyp(name);
  return ein;
}
