#pragma once
// The nine scenery models of chapter 1's 3-D background. Sizes follow how the
// stage places them: forest and cloud banks repeat every 200 units in x and z
// (they wrap), the veil every 200 in z, the tunnels every 250 in z, and the
// dome stays put around every camera position of the stage.
#include "models/mqo_model.h"

namespace assets::mqo {

Model BuildCloudWisps();     // Kumo1: small quick puffs, the upper of the two banks
Model BuildCloudBank();      // Kumo2: the wider, slower bank just over the trees
Model BuildCloudVeil();      // kumo_Blend: the thin layer the camera dives through
Model BuildSkyDome();        // doom
Model BuildSpringForest();   // mori
Model BuildCherryGrove();    // mori2
Model BuildCloudTunnel();    // cloud_Pipe: the tunnel wall, its roof open to the sky in places
Model BuildTunnelRibbons();  // cloud_Pipe2: the translucent spirals inside it
Model BuildBlossomTunnel();  // cloud_Pipe3: a wider, pink tunnel

}  // namespace assets::mqo
