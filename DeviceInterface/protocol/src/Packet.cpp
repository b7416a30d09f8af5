/*
 * Zero-fills the 33 bytes, then sets byte 0 to the report id.
 */
#include "Packet.h"

Packet::Packet() : bytes{} { bytes[0] = ReportId; }
