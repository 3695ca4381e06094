/*
 * Looks the key up through a temporary CUebersetzer; string keys become a CText first, which turns
 * double quotes into apostrophes.
 */
#include "foundation/CUText.h"

#include "foundation/CUebersetzer.h"

CUText::CUText(const CText & schluessel) : CWText(CUebersetzer().uebersetze(schluessel)) {}

CUText::CUText(const std::string & schluessel) : CUText(CText(schluessel)) {}

CUText::CUText(const char * schluessel) : CUText(CText(schluessel)) {}
