#!/usr/bin/env python3
"""Asks an X window to close, as a window manager's close button does (WM_DELETE_WINDOW).

Usage: schliesse_fenster.py WINDOW_ID. Exits 0 when the request was sent."""
import ctypes
import ctypes.util
import sys


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    fenster = int(sys.argv[1], 0)
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    anzeige = x11.XOpenDisplay(None)
    if not anzeige:
        print("keine Anzeige", file=sys.stderr)
        return 1
    ereignis = XEvent()
    ereignis.xclient.type = 33  # ClientMessage
    ereignis.xclient.window = fenster
    ereignis.xclient.message_type = x11.XInternAtom(anzeige, b"WM_PROTOCOLS", 0)
    ereignis.xclient.format = 32
    ereignis.xclient.data[0] = x11.XInternAtom(anzeige, b"WM_DELETE_WINDOW", 0)
    ereignis.xclient.data[1] = 0  # CurrentTime
    gesendet = x11.XSendEvent(anzeige, fenster, 0, 0, ctypes.byref(ereignis))
    x11.XFlush(anzeige)
    x11.XCloseDisplay(anzeige)
    return 0 if gesendet else 1


if __name__ == "__main__":
    sys.exit(main())
