#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CBauFlaechenIterator.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

// The fields a road or footpath dragged from a start field to an end field will occupy: one of the
// two L-shaped routes between them, first along one diagonal axis and then along the other. Both
// are searched; a building on a field (start and end included) blocks a route, the one that suits
// the terrain better is kept (a tie goes to the route that starts along the north-east axis), and
// the walk visits its fields from start to end. While the walk runs, the map-iterator position
// stands on the current route field, so the field and height questions answer for that field.
//
// A route that no variant can take is empty: the walk is finished at once and the position stays
// where the build area put it. A text form from outside never decides the fields: the reader
// recomputes the route from the start and the end it read.
class NORVELT_API CStrassenBauFlaechenIterator : public CBauFlaechenIterator
{
public:
  using TRoute = std::vector<CKoordinate>;

  CStrassenBauFlaechenIterator(const CBauFlaechenIterator & flaeche, const CKoordinate & start, const CKoordinate & ende);
  // Stands on the first route field equal to the source's current one (the first field when the
  // source's walk is finished).
  CStrassenBauFlaechenIterator(const CStrassenBauFlaechenIterator & anderer);
  CStrassenBauFlaechenIterator & operator=(const CStrassenBauFlaechenIterator &) = default;
  // The text form, on the simulation map.
  explicit CStrassenBauFlaechenIterator(std::istream & ein);
  ~CStrassenBauFlaechenIterator() override = default;

  void Anfang() override;
  // After the last field the walk is finished and the position stays on the last field.
  void Weiter() override;
  bool istFertig() const override;
  void Ende() override;
  // Only a route on which every field but the last is flat or a ramp along the road.
  bool istEbenGenug() const override;

  const CKoordinate & getStartKoordinate() const { return mStartKoordinate; }
  const CKoordinate & getEndKoordinate() const { return mEndKoordinate; }
  const TRoute & getRoute() const { return mRoute; }

  // 0.0 for no route; 1.0 when every field but the last suits the road; each field that does not
  // takes a fifth off.
  float bewerteWeg(const TRoute & route) const;

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStrassenBauFlaechenIterator & iterator);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CStrassenBauFlaechenIterator & iterator);

private:
  // Searches both variants and keeps the better; ties go to the route along axis A first.
  void bestimmeWeg();
  // The variant that starts along the axis; false and an empty route when a building blocks it or
  // when start and end are no pair of fields (their sums differ by an odd number).
  bool sucheWeg1(const CKoordinate & feld, TRoute & route, const CKoordinate & achse) const;
  void setzeAchsen();

  CKoordinate mStartKoordinate;
  CKoordinate mEndKoordinate;
  TRoute mRoute;                     // start first, end last; empty when no route exists
  std::size_t mAktuell = 0;          // index into the route; its size when the walk is finished
  std::int32_t mEndSumme = 0;        // end x + end y
  std::int32_t mEndDifferenz = 0;    // end x - end y
  CKoordinate mAchseA{-1, 1};        // one step south-west; minus A is one step north-east
  CKoordinate mAchseB{1, 1};         // one step south-east; minus B is one step north-west
  CKoordinate mReserveKoordinate;    // carried in the text form; nothing reads it
};

// The build-area cursor's text form, start, end, "{ " route " }", end sum, end difference, both
// axes and the spare coordinate, each followed by " ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStrassenBauFlaechenIterator & iterator);
// Reads that form. Start and end must be fields near the map; the route is recomputed from them
// (a differing list is logged and ignored), the axes are the fixed ones. The walk stands on the
// first field afterwards.
NORVELT_API std::istream & operator>>(std::istream & ein, CStrassenBauFlaechenIterator & iterator);
