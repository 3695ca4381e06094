#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <string>

// One guest waiting in the pool to travel to the resort: nothing but the name of its guest type.
class NORVELT_API CPoolUrlauber
{
public:
  CPoolUrlauber() = default;
  explicit CPoolUrlauber(std::string urlauberTypName) : mUrlauberTypName(std::move(urlauberTypName)) {}
  explicit CPoolUrlauber(std::istream & ein);
  CPoolUrlauber(const CPoolUrlauber &) = default;
  CPoolUrlauber & operator=(const CPoolUrlauber &) = default;
  virtual ~CPoolUrlauber() = default;

  const std::string & getUrlauberTypName() const { return mUrlauberTypName; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CPoolUrlauber & urlauber);

  std::string mUrlauberTypName;
};

// One word; the name and one blank.
NORVELT_API std::istream & operator>>(std::istream & ein, CPoolUrlauber & urlauber);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CPoolUrlauber & urlauber);
