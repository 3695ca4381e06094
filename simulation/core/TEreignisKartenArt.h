#pragma once

#include "simulation/core/CBasisEreignisKarte.h"
#include "simulation/core/CEreignisKartenInitDaten.h"

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

// What every card kind has in common: it asks for tcAnzahlNachrichten messages when the deck makes
// it, and its clone is a new card of the kind TKarte with the same steps and messages. A kind
// with state of its own beyond the base's overrides clone.
template <class TKarte, int tcAnzahlNachrichten>
class TEreignisKartenArt : public CBasisEreignisKarte
{
public:
  static constexpr int mcAnzahlNachrichten = tcAnzahlNachrichten;

  explicit TEreignisKartenArt(CEreignisKartenInitDaten daten) : CBasisEreignisKarte(std::move(daten), tcAnzahlNachrichten)
  {
  }
  TEreignisKartenArt(std::uint32_t ausloeseDatum, std::uint32_t endDatum, std::vector<CNachricht> nachrichten)
    : CBasisEreignisKarte(ausloeseDatum, endDatum, std::move(nachrichten))
  {
  }

  CBasisEreignisKarte * clone() const override
  {
    return new (std::nothrow) TKarte(getAusloeseDatum(), getEndDatum(), getNachrichtenListe());
  }
};
