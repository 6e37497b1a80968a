#pragma once
// Fixture of the layer check: see shell/router/fixture_router.h.
