/*
 * Starts without a session object, so existiertDP() is false until one registers.
 */
#include "network/ADirectPlayKlient.h"

IDirectPlayAbstraktion * ADirectPlayKlient::mpDP = nullptr;
