#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CEreignisVerbindung0.h"

#include <cstdint>

class CGrundTakt;

// Base of every user of the ground clock; reaches the one CGrundTakt while it exists.
class BRODMIN_API AGrundTaktKlient
{
public:
  virtual ~AGrundTaktKlient();

  // Without a ground clock both log the caller's mistake and do nothing.
  void anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode, std::uint32_t phase);
  void abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode);

private:
  friend class CGrundTakt;

  static void setTaktManager(CGrundTakt * taktManager);
  static CGrundTakt & getTaktManager();
  static bool existiertTaktManager();

  static CGrundTakt * mspTaktManager;
};
