/*
 * Gives the spy commands their common checks and their text form for spy, building and lock. The
 * checks before sending leave a refusal as the shared error text of ASimulationsBefehl, while
 * those at execution log it under the command's name. Readers of a spy or building fail the stream
 * when the reference names nothing, so the calling command can stop there; a lock that is not
 * found only gives null.
 */
#include "simulation/commands/CSpionBefehlsHilfe.h"

#include "foundation/CKoordinate.h"
#include "foundation/CLog.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CSpion.h"

#include <istream>
#include <ostream>

bool CSpionBefehlsHilfe::kannBezahlen(CSpion * spion, int preis)
{
  ASimulationsBefehl::setLetzterFehlerAlsString("");
  ISpieler * arbeitgeber = spion != nullptr ? spion->getArbeitgeber() : nullptr;
  if (arbeitgeber != nullptr && arbeitgeber->hatGenugGeld(preis))
    return true;
  ASimulationsBefehl::setLetzterFehlerAlsString("Nicht genug Geld");
  return false;
}

namespace
{
bool meldeErreichbar(bool erreichbar)
{
  // Success leaves the error text as it was, so a text from an earlier check survives unless
  // something like kannBezahlen has cleared it.
  if (!erreichbar)
    ASimulationsBefehl::setLetzterFehlerAlsString(CSpionBefehlsHilfe::mcNichtErreichbar);
  return erreichbar;
}
} // namespace

bool CSpionBefehlsHilfe::kannErreichen(const CSpion * spion, const IGebaeude * gebaeude)
{
  // The null tests stand first so that the path is asked for only when spy and building both
  // exist.
  return meldeErreichbar(spion == nullptr || gebaeude == nullptr || spion->kannZielGebaeudeErreichen(*gebaeude));
}

bool CSpionBefehlsHilfe::kannErreichen(const CSpion * spion, const CKoordinate & feld)
{
  return meldeErreichbar(spion == nullptr || spion->kannZielFeldErreichen(feld));
}

bool CSpionBefehlsHilfe::kannErreichen(const CSpion * spion, const CAngestellter * ziel)
{
  return meldeErreichbar(spion == nullptr || ziel == nullptr || spion->kannZielPersonErreichen(*ziel));
}

const char * CSpionBefehlsHilfe::warumNichtFremdesGebaeude(const CSpion * spion, const IGebaeude * gebaeude)
{
  if (gebaeude == nullptr || gebaeude->istNullGebaeude() || gebaeude->getBesitzer() == nullptr)
    return mcKeinFremdesGebaeude;
  // The employer's own building gets the same words as an empty field. Without a spy or employer
  // istEigen is false, so a building with an owner then passes.
  return istEigen(spion, gebaeude->getBesitzer()) ? mcKeinFremdesGebaeude : nullptr;
}

bool CSpionBefehlsHilfe::istEigen(const CSpion * spion, const ISpieler * besitzer)
{
  const ISpieler * arbeitgeber = spion != nullptr ? spion->getArbeitgeberConst() : nullptr;
  // Players are compared through istGleicherSpielerWie, not by pointer; if either side is missing
  // the answer is false.
  return arbeitgeber != nullptr && besitzer != nullptr && besitzer->istGleicherSpielerWie(*arbeitgeber);
}

bool CSpionBefehlsHilfe::istZielRecht(const char * grund)
{
  if (grund == nullptr)
    return true;
  ASimulationsBefehl::setLetzterFehlerAlsString(grund);
  return false;
}

bool CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(const ASimulationsBefehl & befehl, const char * grund)
{
  // A command that was not rebuilt from text passes even with a reason against it, unlike in
  // istZielRecht, which refuses on any reason.
  if (grund == nullptr || !befehl.istAusText())
    return true;
  CBefehlsHilfe::melde(befehl.getBefehlsName(), grund);
  return false;
}

bool CSpionBefehlsHilfe::sindSpionUndZielDa(const std::string & befehl, const CSpion * spion, bool zielDa)
{
  if (spion == nullptr)
  {
    CBefehlsHilfe::melde(befehl, "kein Spion");
    return false;
  }
  if (!zielDa)
  {
    CBefehlsHilfe::melde(befehl, "kein Ziel");
    return false;
  }
  return true;
}

std::string CSpionBefehlsHilfe::beschreibe(const CSpion & spion) { return "Spion " + spion.getSpionID().getText(); }

void CSpionBefehlsHilfe::schreibeSpion(std::ostream & aus, const CSpion * spion)
{
  if (spion != nullptr)
    aus << spion->getSpionID().getText() << ' ';
  else
    aus << "#0 ";
  // This blank comes on top of the one already written, so no spy gives "#0" and two blanks: one
  // ends the reference, the other parts it from the target.
  aus << ' ';
}

std::istream & CSpionBefehlsHilfe::leseSpion(std::istream & ein, CSpion *& spion, const std::string & befehl)
{
  CSpion * gelesen = nullptr;
  if (!leseVerweis<CSpionID>(
        ein, gelesen, [](const CSpionID & id) { return CSpion::getSpion(id); }, "Spion", EVerweisOhneZiel::Ablehnen))
    return ein;
  // The reference can read without error and still name no spy, as "#0" does. Setting failbit
  // turns that into a failed read, and the caller's pointer keeps its old value because it is
  // assigned only at the end.
  if (gelesen == nullptr)
  {
    CLog::fehler("Befehl " + befehl + " nennt keinen Spion; er wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  spion = gelesen;
  return ein;
}

std::istream & CSpionBefehlsHilfe::leseGebaeude(std::istream & ein, IGebaeude *& gebaeude, const std::string & befehl)
{
  const IGebaeude * gelesen = nullptr;
  if (!leseGebaeudeVerweis(ein, gelesen, EVerweisOhneZiel::Ablehnen))
    return ein;
  if (gelesen == nullptr)
  {
    CLog::fehler("Befehl " + befehl + " nennt kein Gebaeude; er wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  // The reader hands out the composite; the command acts on the game's own building.
  gebaeude = const_cast<IGebaeude *>(gelesen);
  return ein;
}

void CSpionBefehlsHilfe::schreibeSchleuse(std::ostream & aus, const CSchleuse * schleuse)
{
  // The field stands for the lock, so reading looks up whatever lock is on that field at that
  // moment.
  aus << (schleuse != nullptr ? schleuse->getKoordinate() : CKoordinate(-1, -1)) << ' ';
}

std::istream & CSpionBefehlsHilfe::leseSchleuse(std::istream & ein, CSchleuse *& schleuse)
{
  CKoordinate feld;
  if (!(ein >> feld))
    return ein;
  // Only an unreadable field fails the stream. A field without a lock, or a game without a lock
  // administration, overwrites the caller's pointer with null while the stream stays good, so the
  // caller must test the pointer too.
  schleuse = ASchleusenVerwaltungKlient::existiertSchleusenVerwaltung()
               ? ASchleusenVerwaltungKlient::getSchleusenVerwaltung().getSchleuse(feld)
               : nullptr;
  return ein;
}
