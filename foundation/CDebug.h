#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CIntvector2D.h"

#include <cstdint>
#include <string>

// Debug output that this build swallows: callers may keep their output lines without cost.
class BRODMIN_API CDebug
{
public:
  CDebug() = default;
  explicit CDebug(const char *) {}
  CDebug(const CDebug &) = default;
  CDebug & operator=(const CDebug &) = default;
  virtual ~CDebug() = default;

  void out(const std::string &) {}
  void out(int) {}
  void out(char *) {}
  void out(CIntvector2D) {}
  void out(CFloatRechteck) {}
  void flush() {}
  void outLastError() {}

private:
  // Carried along by copies; nothing reads it.
  [[maybe_unused]] std::uint32_t mWort = 0;
};
