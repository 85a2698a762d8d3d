#pragma once

/// What the assistant collected while the player was away. It stays saved until it has been paid.
namespace AssistantEarnings {

int Owed();
void Add(int dollars);
/// Pays all that is owed into the balance.
void Pay();

}  // namespace AssistantEarnings
