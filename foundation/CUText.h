#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CText.h"
#include "foundation/CWText.h"

#include <string>

// A wide text made from a dictionary key: the translation, or the key itself when the dictionary lacks it.
class BRODMIN_API CUText : public CWText
{
public:
  CUText() = default;
  CUText(const CUText &) = default;
  CUText & operator=(const CUText &) = default;
  CUText(const CText & schluessel);
  CUText(const std::string & schluessel);
  CUText(const char * schluessel);
  ~CUText() override = default;
};
