#pragma once
// Fixture of the layer check: see app/router/fixture_router.h.
