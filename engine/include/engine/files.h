// The engine's file services in one include: where files live and the file-system built-ins
// (filesystem.h), INI files (ini.h), line-based text files (textfile.h) and JSON (json.h).
#pragma once

#include "engine/filesystem.h"
#include "engine/ini.h"
#include "engine/json.h"
#include "engine/textfile.h"
