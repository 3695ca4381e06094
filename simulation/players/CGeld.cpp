/*
 * Keeps two growing unsigned totals, income and expenses, and derives the signed balance from them
 * on request. Earning and spending go through one capped addition and then fire the change event,
 * which belongs to this one account. Assignment and reading leave the event alone, so subscribers
 * stay attached while the totals change under them.
 */
#include "simulation/players/CGeld.h"

#include "foundation/LeseRegel.h"

#include <istream>
#include <limits>
#include <ostream>

namespace
{
constexpr std::uint32_t ckHoechsterBetrag = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t ckGrenzeSaldo = 2147483647u;
} // namespace

CGeld::CGeld() : mpEreignisKontoVeraenderung(std::make_unique<CEreignis0>()) {}

// The copy gets an event of its own because the pointer to it has a single owner.
CGeld::CGeld(const CGeld & anderes)
  : mAusgaben(anderes.mAusgaben), mEinnahmen(anderes.mEinnahmen),
    mpEreignisKontoVeraenderung(std::make_unique<CEreignis0>())
{
}

CGeld::~CGeld() = default;

// Compares against the room left, since the sum itself could wrap. At 4294967290 an amount of 5
// still fits exactly, while 10 exceeds the limit and leaves 4294967295.
void CGeld::addiereBegrenzt(std::uint32_t & summe, std::uint32_t betrag)
{
  summe = summe <= ckHoechsterBetrag - betrag ? summe + betrag : ckHoechsterBetrag;
}

void CGeld::Ausgeben(std::uint32_t betrag)
{
  addiereBegrenzt(mAusgaben, betrag);
  KontoVeraenderung();
}

void CGeld::Einnehmen(std::uint32_t betrag)
{
  addiereBegrenzt(mEinnahmen, betrag);
  KontoVeraenderung();
}

void CGeld::Einnehmen(CGeld & zahler, std::uint32_t betrag)
{
  zahler.Ausgeben(betrag);
  Einnehmen(betrag);
}

// Subtracts the smaller total from the larger, because an unsigned difference below zero would
// wrap. Income 200 and expenses 500 give d = 300 and a balance of -300.
int CGeld::getSaldo() const
{
  if (mAusgaben > mEinnahmen)
  {
    const std::uint32_t d = mAusgaben - mEinnahmen;
    return d >= ckGrenzeSaldo ? -static_cast<int>(ckGrenzeSaldo) : -static_cast<int>(d);
  }
  const std::uint32_t d = mEinnahmen - mAusgaben;
  return d >= ckGrenzeSaldo ? static_cast<int>(ckGrenzeSaldo) : static_cast<int>(d);
}

void CGeld::operator=(const CGeld & anderes)
{
  mAusgaben = anderes.mAusgaben;
  mEinnahmen = anderes.mEinnahmen;
}

void CGeld::operator+=(const CGeld & anderes)
{
  mAusgaben += anderes.mAusgaben;
  mEinnahmen += anderes.mEinnahmen;
}

void CGeld::Ausgleichen(CGeld & anderes)
{
  mAusgaben += anderes.mAusgaben;
  anderes.mAusgaben = 0;
  mEinnahmen += anderes.mEinnahmen;
  anderes.mEinnahmen = 0;
  KontoVeraenderung();
}

void CGeld::setStartGeld(int betrag)
{
  if (betrag >= 0)
  {
    mEinnahmen = static_cast<std::uint32_t>(betrag);
    mAusgaben = 0;
  }
  else
  {
    mEinnahmen = 0;
    // Negating in unsigned arithmetic also works for the lowest int, whose positive counterpart
    // does not fit an int: -2147483648 becomes expenses of 2147483648.
    mAusgaben = 0u - static_cast<std::uint32_t>(betrag);
  }
}

void CGeld::anmeldenAnEreignisKontoVeraenderung(CEreignisVerbindung0 * verbindung)
{
  mpEreignisKontoVeraenderung->anmelden(verbindung);
}

void CGeld::abmeldenVonEreignisKontoVeraenderung(CEreignisVerbindung0 * verbindung)
{
  mpEreignisKontoVeraenderung->abmelden(verbindung);
}

void CGeld::KontoVeraenderung() { mpEreignisKontoVeraenderung->feuern(); }

std::ostream & operator<<(std::ostream & aus, const CGeld & geld)
{
  return aus << '$' << geld.getEinnahmen() << " $" << geld.getAusgaben() << ' ';
}

std::istream & operator>>(std::istream & ein, CGeld & geld)
{
  // The rule reads wider than the sums: an unsigned read would take "-5" as a sum near the limit.
  const auto lies = [&ein](std::uint32_t & summe, const char * was) {
    // The marker is read but not compared with '$'. On a stream that has already failed this read
    // fails too, and the total keeps its value.
    char marke = 0;
    if (ein >> marke)
      leseZahlImBereich(ein, summe, 0, ckHoechsterBetrag, was);
  };
  lies(geld.mEinnahmen, "Geld: die Einnahmen");
  lies(geld.mAusgaben, "Geld: die Ausgaben");
  return ein;
}
