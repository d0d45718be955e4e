#pragma once

struct TData_Goods;

/// Whether a purchase can go through, or what stands in its way.
enum class PurchaseCheck { Possible, NoSlotLeft, NoRoom, NotEnoughVorna, NotEnoughGold };

bool CostsVorna(const TData_Goods& goods);
/// The price of `count` units, held to what an int can store.
int TotalCost(const TData_Goods& goods, int count);
/// How many units the buy dialog offers at once; never less than 1.
int MaxBuyCount(int goodsId);
/// The count for a slider's value, from 1 to `maxCount`; halves go to the even neighbour.
int CountAtSlider(float value, int maxCount);
/// Whether the item is a decoration that the player has.
bool OwnsDecoration(int itemId);

PurchaseCheck CheckPurchase(const TData_Goods& goods, int count);
/// Takes the price of a purchase that is possible, reports it, grants the goods and saves.
void MakePurchase(const TData_Goods& goods, int count);
