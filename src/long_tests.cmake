# The game tests that play minutes of game time. ctest starts them before the quick ones, so that
# none is left running alone at the end of the suite. A name that is gone is ignored.
set_tests_properties(
  ForgeTest.TheFourUpgradesAreBoughtOnceAndRaiseEveryHuman
  FarmTest.AFarmGrowsThroughItsFiveStagesAndIsReapedAndGrowsBack
  SurvivalMapTest.OnlyTheEndlessMapsOpenAPortalAndThenOneAtATime
  DayCycleTest.NightFallsOnTheStepTheClockReads2000AndDayBreaksOnTheStepItReads0600
  P01M01Test.TheWoodReminderComesAfterAMinuteAndThenAtLongerWaitsUntilTheWoodIsIn
  DangerTest.ADyingSettlerLeavesOneCorpseThatHoldsItsLastFrameAndFadesAway
  Chapter1TimelineTest.TheGateAssaultSendsItsBattalionsWhereTheSoldiersCallThem
  P01M01RouteTest.TheRoadToTheDepotAndBackSouthMeetsEveryTriggerWithItsLineAndPane
  ChapterThreeTest.SomethingFarOlderIsWonAcrossTheMinedMountainPastTheCavernsStrips
  BarracksTest.SoldiersBoughtThroughTheQueueJoinItsBattalionUntilItIsFull
  P01M04Test.PlaysFromTheCityToTheBattleInTheNorthAndOpensChapterTwo
  P01M01Test.PlaysFromTheRoadToTheMorningAfterAndOpensRiverwatch
  P01M04SmallRoomTest.TheFarmerAsksForHisWorkerAfterAMinuteWithoutASpeaker
  ChapterThreeTest.EastWeMarchIsWonDownTheMountainByItsThreeSitesAndSixDisablers
  FarOlderRoomTest.TheTreesWatcherMournsItOnceItFalls
  RubbleTest.RubbleLandsOnTheCellOfItsPointMovedAPixelUpAndLeftAndFadesAwayIn160Seconds
  MessageStackTest.APauseDelaysTheEndByItsLengthWhileTheColumnIsStillLaidOut
  ForgeTest.AForgeDestroyedWithAPurchaseWaitingTakesItAndItsGold
  Chapter1TimelineTest.TheOnslaughtSendsThreeBattalionsAndEndsInAMorningWithoutPortals
  RecruitmentTest.FiveQueueAtMostAndEachComesAfterTheOneBefore
  ExodusTest.InItsOwnRoomTheStagesPlayThroughToVictoryAndUnlockTheGuardedPass
  UpgradeTest.TheUpgradeButtonPaysTheWallsPriceAndTheNextOneDoubles
  P01M02Test.PlaysTheEconomyTutorialThroughItsNineStagesToVictory
  PROPERTIES COST 50)

# Every play room saved, loaded and saved again: up to a minute and a half each.
file(GLOB rooms "${CMAKE_CURRENT_LIST_DIR}/../data/rooms/*.json")
foreach(room ${rooms})
  get_filename_component(name ${room} NAME_WE)
  # A test of a table is named with its value.
  set(test "DataRooms/EveryRoomSaveTest.SavedAtStep600LoadedAndSavedAgainGivesTheSameFile/${name}")
  set_tests_properties("${test}  # GetParam() = \"${name}\"" PROPERTIES COST 50)
endforeach()
